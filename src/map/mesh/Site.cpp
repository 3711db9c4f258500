/*
 * Clips a feature's paths to the tile and turns them into metres around its middle, with y to the
 * north. Polygons come out as an outline followed by its holes, outlines with a positive area and
 * holes with a negative one, which the meshing code relies on.
 */
#include "map/mesh/Site.h"

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

void ToMetres(Path& path, double side) {
    for (Point& point : path)
        point = Point(point.x - 0.5, 0.5 - point.y) * side;
}

} // namespace

std::vector<Polygon> Site::PolygonsOf(const Feature& feature) const {
    std::vector<Polygon> polygons;
    if (feature.shape != Shape::Polygons || feature.paths.empty()) return polygons;
    // The format's first version fixes no direction, so the first ring tells how outlines run.
    const bool outlinesPositive = SignedArea(feature.paths.front()) >= 0;
    bool hasOutline = false;
    for (const Path& path : feature.paths) {
        const bool isOutline = (SignedArea(path) >= 0) == outlinesPositive;
        Path ring = ClipRingToTile(path);
        // When an outline is clipped away, its holes are skipped as well.
        if (isOutline) hasOutline = !ring.empty();
        if (ring.empty() || !hasOutline) continue;
        ToMetres(ring, side);
        // Flipping y has reversed every ring, so only positive outlines need turning back.
        if (outlinesPositive) std::ranges::reverse(ring);
        if (isOutline) polygons.emplace_back();
        polygons.back().push_back(std::move(ring));
    }
    return polygons;
}

std::vector<Path> Site::LinesOf(const Feature& feature) const {
    std::vector<Path> lines;
    if (feature.shape != Shape::Lines) return lines;
    for (const Path& path : feature.paths)
        for (Path& stretch : ClipLineToTile(path))
            ToMetres(lines.emplace_back(std::move(stretch)), side);
    return lines;
}

bool Site::IsOnEdge(Point point) const {
    // Exact comparison works for points clipped to 0 or 1, which become exactly half a side.
    return std::abs(point.x) == side / 2 || std::abs(point.y) == side / 2;
}

bool Site::RunsAlongEdge(Point from, Point to) const {
    return (from.x == to.x && std::abs(from.x) == side / 2) || (from.y == to.y && std::abs(from.y) == side / 2);
}

} // namespace maps
