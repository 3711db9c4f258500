/*
 * Takes shapes in a district's metres, bends them into the tile's own coordinates, clips them and
 * appends what remains to the tile's features. Both forms of ToTile do the bending, and the Add
 * methods and Shows go through them, so visibility is judged on the same bent shape that gets
 * drawn. The plan writes into a tile it only refers to, which must outlive it.
 */
#include "sandbox/town/Plan.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sandbox {
namespace {

// Bending moves points only, so longer lines are split to follow the curve.
constexpr double longestStraight = 32; // metres

} // namespace

double Wave(double position, double wavelength, double phase) {
    // Rounds to a whole number of waves around the Earth: a wavelength of 1.7 gives 32768 / 1.7 =
    // 19275.3, so 19275 waves. Position 32768 then continues smoothly from position 0.
    const double turns = std::round(districtsAround / wavelength) / districtsAround;
    return std::sin(2 * std::numbers::pi * (position * turns + phase));
}

// The side is measured at the middle of the row, so all districts of a row have the same one. The
// phases come from the seed alone; if they depended on the district, neighbours would bend their
// common edge differently.
Plan::Plan(uint64_t seed, glm::ivec2 district, maps::TileId tile, maps::VectorTile& contents)
    : _seed(seed), _district(district),
      _side(maps::MetresAround((district.y + 0.5) / districtsAround) / districtsAround), _tile(tile),
      _contents(contents) {
    Dice dice{seed};
    for (int i = 0; i < 4; ++i)
        _phases[i] = dice.Between(0, 1);
}

Dice Plan::DiceOf(glm::ivec2 district, uint64_t purpose) const {
    // Columns wrap around the Earth: -1 becomes 32767 after the unsigned conversion and the
    // remainder, so both names of that column get the same dice. Rows do not wrap.
    return {_seed, uint64_t(district.x) % districtsAround, uint64_t(district.y), purpose};
}

Point Plan::ToTile(Point point) const {
    // From here on the unit is one district, counted over the whole grid, which makes a shared
    // corner the same place for each district that touches it.
    const Point place = Point(_district) + point / _side;
    const Point bend{0.04 * Wave(place.y, 1.7, _phases[0]) + 0.011 * Wave(place.x + place.y, 0.73, _phases[1]),
                     0.04 * Wave(place.x, 1.9, _phases[2]) + 0.011 * Wave(place.x - place.y, 0.67, _phases[3])};
    // The factor is 2 to the power of zoom - 15: a district is as wide as one tile at zoom 15, two
    // at zoom 16 and a quarter of one at zoom 13.
    return (place + bend) * std::ldexp(1.0 / districtsAround, _tile.zoom) - Point(_tile.x, _tile.y);
}

Path Plan::ToTile(const Path& path, bool closed) const {
    Path result;
    // An open path stops one segment early, while a closed one also runs from the last point back
    // to the first. Adding to i, not subtracting from the size, keeps an empty path from wrapping
    // around.
    for (size_t i = 0; i + (closed ? 0 : 1) < path.size(); ++i) {
        const Point from = path[i], to = path[(i + 1) % path.size()];
        // 100 metres make 4 steps of 25. A segment without length adds no point.
        const int steps = engine::CeilToInt(glm::distance(from, to) / longestStraight);
        for (int step = 0; step < steps; ++step)
            result.push_back(ToTile(glm::mix(from, to, double(step) / steps)));
    }
    // Segments add their start but not their end, so an open path still lacks its last point.
    if (!closed && !path.empty()) result.push_back(ToTile(path.back()));
    return result;
}

bool Plan::Shows(const Path& outline) const {
    Point min(engine::infinity), max(-engine::infinity);
    for (const Point& point : ToTile(outline, true)) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Compares bounding boxes, so it may say yes to a shape that just misses the tile. An empty
    // outline leaves the infinities in place and gives false.
    return std::max(min.x, min.y) <= 1 && std::min(max.x, max.y) >= 0;
}

void Plan::AddRoad(const Path& line, std::string kind, std::string detail, std::string name) {
    // A road that leaves the tile and returns becomes several stretches of one feature.
    auto stretches = maps::ClipLineToTile(ToTile(line, false));
    if (stretches.empty()) return;
    _contents.features.push_back({.layer = maps::Layer::Roads,
                                  .shape = maps::Shape::Lines,
                                  .kind = std::move(kind),
                                  .kindDetail = std::move(detail),
                                  .name = std::move(name),
                                  .paths = std::move(stretches)});
}

void Plan::AddLanduse(const Path& ring, std::string kind, int sortRank) {
    AddPolygon(ring, {.layer = maps::Layer::Landuse, .kind = std::move(kind), .sortRank = sortRank});
}

void Plan::AddWater(const Path& ring, std::string kind) {
    AddPolygon(ring, {.layer = maps::Layer::Water, .kind = std::move(kind)});
}

void Plan::AddBuilding(const Path& ring, uint64_t id, double height) {
    AddPolygon(ring, {.layer = maps::Layer::Buildings, .id = id, .kind = "building", .height = height});
}

void Plan::AddPointOfInterest(Point point, std::string kind, std::string name) {
    const Point share = ToTile(point);
    // Keeps shares from 0 up to but not including 1, so a point on a common edge goes to one tile.
    if (glm::floor(share) != Point(0)) return;
    _contents.features.push_back(
        {.layer = maps::Layer::Pois, .kind = std::move(kind), .name = std::move(name), .paths = {{share}}});
}

void Plan::AddPolygon(const Path& ring, maps::Feature feature) {
    Path inside = maps::ClipRingToTile(ToTile(ring, true));
    if (inside.size() < 3) return;
    // Rings are stored with positive signed area, whichever way round the caller gave them.
    if (maps::SignedArea(inside) < 0) std::ranges::reverse(inside);
    feature.shape = maps::Shape::Polygons;
    feature.paths = {std::move(inside)};
    _contents.features.push_back(std::move(feature));
}

} // namespace sandbox
