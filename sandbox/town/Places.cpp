/*
 * Goes through a decoded tile once, in the order of its features, and gathers points of interest
 * and evenly thinned spots along walkable roads. Candidates on a road are accepted first come,
 * first served: one is kept only if it is far enough from those already taken. Positions are
 * shares of the tile's side, from 0 to 1, until a place is stored with its coordinates.
 */
#include "sandbox/town/Places.h"

#include <algorithm>

namespace sandbox {
namespace {

using maps::Feature;
using maps::Point;

bool IsWalkable(const Feature& feature) {
    return feature.layer == maps::Layer::Roads && feature.shape == maps::Shape::Lines && !feature.isTunnel &&
           (feature.kind == "major_road" || feature.kind == "minor_road" || feature.kind == "path");
}

// The upper bound is exclusive, so with margin 0 a point on the edge between two tiles counts for
// one of them, not both.
bool IsInside(Point share, double margin) {
    return std::min(share.x, share.y) >= margin && std::max(share.x, share.y) < 1 - margin;
}

/// Calls `visit` at the start of every segment inside the tile, and every `step` along it.
void Walk(const maps::Path& line, double step, const auto& visit) {
    for (const maps::Path& stretch : maps::ClipLineToTile(line)) {
        for (size_t i = 1; i < stretch.size(); ++i) {
            // Rounding up keeps the gaps at or below the step: 25 with a step of 10 gives 3
            // visits, about 8.3 apart. A segment of no length gives none.
            const int count = engine::CeilToInt(glm::distance(stretch[i - 1], stretch[i]) / step);
            for (int n = 0; n < count; ++n)
                visit(glm::mix(stretch[i - 1], stretch[i], double(n) / count));
        }
    }
}

} // namespace

Places FindPlaces(const maps::VectorTile& contents, maps::TileId tile) {
    const auto place = [tile](Point share, const Feature& feature) {
        return Place{maps::Coordinates::FromMercator(tile.PointAt(share)), feature.kind, feature.name};
    };
    // Metres become a share of this tile's side, the unit that the paths use.
    const double spacing = streetSpotSpacing / tile.SideLength();
    Places places;
    std::vector<Point> taken;
    for (const Feature& feature : contents.features) {
        if (feature.layer == maps::Layer::Pois && IsInside(feature.paths.front().front(), 0))
            places.pointsOfInterest.push_back(place(feature.paths.front().front(), feature));
        if (!IsWalkable(feature)) continue;
        for (const maps::Path& line : feature.paths) {
            Walk(line, spacing / 3, [&](Point share) {
                const auto isNear = [&](Point other) { return glm::distance(share, other) < spacing; };
                // Half a spacing is kept free along the tile's edge, so spots in two neighbouring
                // tiles are still a whole spacing apart. The search runs backwards because the
                // latest spots are the likeliest to be near.
                if (!IsInside(share, spacing / 2) || std::any_of(taken.rbegin(), taken.rend(), isNear)) return;
                taken.push_back(share);
                places.streetSpots.push_back(place(share, feature));
            });
        }
    }
    return places;
}

} // namespace sandbox
