/*
 * Lays an earth square over the whole tile, then draws each district that could reach into it, row
 * by row, through a Plan that clips to the tile.
 */
#include "sandbox/town/Town.h"

#include "engine/math/Math.h"
#include "sandbox/town/District.h"
#include "sandbox/town/Plan.h"

namespace sandbox {

maps::VectorTile GenerateTown(uint64_t seed, maps::TileId tile) {
    maps::VectorTile contents;
    contents.features.push_back({.layer = maps::Layer::Earth,
                                 .shape = maps::Shape::Polygons,
                                 .kind = "earth",
                                 .paths = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}});

    // No district reaches half its width beyond its own square.
    const Point first = tile.PointAt({0, 0}) * double(districtsAround) - 0.5;
    // The half district added on each side catches bent edges: column 100 at zoom 15 spans 99.5 to
    // 101.5, so columns 99, 100 and 101 are laid out.
    const Point last = tile.PointAt({1, 1}) * double(districtsAround) + 0.5;
    for (int row = engine::FloorToInt(first.y); row < last.y; ++row) {
        // At the edge of the map this may be -1 or 32768, which the plan's dice treat as the
        // column on the far side.
        for (int column = engine::FloorToInt(first.x); column < last.x; ++column) {
            Plan plan(seed, {column, row}, tile, contents);
            LayOutDistrict(plan);
        }
    }
    return contents;
}

} // namespace sandbox
