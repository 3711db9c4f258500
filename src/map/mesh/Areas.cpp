// Parks, squares, fields and water.
#include "map/mesh/Site.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace maps {
namespace {

constexpr double tolerance = 0.6;   // metres
constexpr double smallestArea = 20; // square metres
constexpr double shoreWidth = 2.6;

struct Area {
    Paint paint;
    std::pair<int, size_t> rank; ///< the feature's, then its place in the tile
    Polygon rings;
};

/// Nothing for kinds that look like plain land, which saves drawing most of a town's ground twice.
std::optional<Paint> PaintOf(const Feature& feature) {
    using enum Paint;
    // clang-format off
    static const std::unordered_map<std::string_view, Paint> paints{
        {"park", Park}, {"garden", Park}, {"cemetery", Park}, {"allotments", Park}, {"zoo", Park}, {"orchard", Park},
        {"village_green", Park}, {"recreation_ground", Park}, {"scrub", Park}, {"wetland", Park},
        {"forest", Wood}, {"wood", Wood}, {"natural_wood", Wood},
        {"grass", Pitch}, {"pitch", Pitch}, {"golf_course", Pitch}, {"meadow", Pitch},
        {"farmland", Field}, {"farm", Field}, {"vineyard", Field},
        {"pedestrian", Paving}, {"parking", Yard}, {"railway", Yard}, {"construction", Yard},
        {"beach", Sand}, {"sand", Sand}, {"playground", Sand}};
    // clang-format on
    if (feature.layer == Layer::Water) return Water;
    const auto found = paints.find(feature.kind);
    return feature.layer == Layer::Landuse && found != paints.end() ? std::optional(found->second) : std::nullopt;
}

/// Points on the tile's edge stay, so that an area still meets its piece in the next tile.
Path SimplifiedRing(const Site& site, Path ring) {
    ring.push_back(ring.front());
    Path result;
    size_t start = 0;
    for (size_t end = 1; end < ring.size(); ++end) {
        if (end + 1 < ring.size() && !site.IsOnEdge(ring[end])) continue;
        const Path run = Simplified(std::span(ring).subspan(start, end - start + 1), tolerance);
        result.insert(result.end(), run.begin(), run.end() - 1);
        start = end;
    }
    return result;
}

std::vector<Area> CollectAreas(const Site& site, Features features) {
    std::vector<Area> areas;
    for (const Feature* feature : features) {
        const auto paint = PaintOf(*feature);
        if (!paint) continue;
        for (Polygon& rings : site.PolygonsOf(*feature)) {
            const bool isCut = std::ranges::any_of(rings.front(), [&](Point point) { return site.IsOnEdge(point); });
            for (Path& ring : rings)
                ring = SimplifiedRing(site, std::move(ring));
            if (rings.front().size() < 3 || (!isCut && SignedArea(rings.front()) < smallestArea)) continue;
            std::erase_if(rings, [](const Path& ring) { return ring.size() < 3; });
            areas.push_back({*paint, {feature->sortRank, areas.size()}, std::move(rings)});
        }
    }
    std::ranges::sort(areas, {}, [](const Area& area) { return std::pair(area.paint == Paint::Water, area.rank); });
    return areas;
}

/// A ribbon on the land side of a ring of water.
void AddShore(Site& site, const Path& ring) {
    const size_t count = ring.size();
    const auto outward = [&](size_t edge) {
        const Point step = ring[(edge + 1) % count] - ring[edge % count];
        return step == Point(0) ? step : -Perpendicular(glm::normalize(step));
    };
    const auto landSide = [&](size_t corner) {
        const Point before = outward(corner + count - 1), after = outward(corner);
        const Point mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.5);
        return glm::clamp(ring[corner % count] + mitre * shoreWidth, -site.side / 2, site.side / 2);
    };
    const auto vertex = [](Point point) { return MapVertex{.position = Lifted(point), .paint = Paint::Shore}; };
    for (size_t i = 0; i < count && !site.mesh.IsFull(); ++i) {
        const Point from = ring[i], to = ring[(i + 1) % count];
        if (site.RunsAlongEdge(from, to)) continue;
        site.mesh.areas.AddFace({vertex(from), vertex(landSide(i)), vertex(landSide(i + 1)), vertex(to)});
    }
}

void AddArea(Site& site, const Area& area) {
    if (site.mesh.IsFull()) return;
    const Triangles triangles = site.triangulator.Fill(area.rings);
    if (triangles.indices.empty()) return;
    site.mesh.areas.AddLevel(triangles, {.paint = area.paint});
    site.cover.Fill(area.rings, area.paint);
}

} // namespace

void MeshAreas(Site& site, Features features) {
    const std::vector<Area> areas = CollectAreas(site, features);
    const auto firstWater = std::ranges::find(areas, Paint::Water, &Area::paint);
    for (const Area& land : std::span(areas.begin(), firstWater))
        AddArea(site, land);
    // All shores go under all water, so that none shows where two reaches of a river meet.
    for (const Area& water : std::span(firstWater, areas.end()))
        for (const Path& ring : water.rings)
            AddShore(site, ring);
    for (const Area& water : std::span(firstWater, areas.end()))
        AddArea(site, water);
}

} // namespace maps
