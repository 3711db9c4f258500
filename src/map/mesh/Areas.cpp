// Parks, squares, fields and water.
#include "map/mesh/Site.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace maps {
namespace {

constexpr double tolerance = 0.2;   // metres
constexpr double smallestArea = 20; // square metres
constexpr double widestShore = 3.8, kerbWidth = 0.8;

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
    // Past water, only the land use layer is looked up, so a feature of another layer with the
    // same kind gets no paint.
    const auto found = paints.find(feature.kind);
    return feature.layer == Layer::Landuse && found != paints.end() ? std::optional(found->second) : std::nullopt;
}

/// Points on the tile's edge stay, so that an area still meets its piece in the next tile.
Path SimplifiedRing(const Site& site, Path ring) {
    // With its first point repeated, the ring is a closed line, and the side from the last point
    // back to the first is simplified too. The ring must hold at least one point.
    ring.push_back(ring.front());
    Path result;
    size_t start = 0;
    for (size_t end = 1; end < ring.size(); ++end) {
        // A run ends at a point on the tile's edge or at the closing point. In a ring of five with
        // point 2 on the edge, the runs are 0 to 2 and 2 to 5.
        if (end + 1 < ring.size() && !site.IsOnEdge(ring[end])) continue;
        const Path run = Simplified(std::span(ring).subspan(start, end - start + 1), tolerance);
        // The last point of a run also opens the next, or repeats the ring's start, so it is left
        // off.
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
            // Asked before the ring is simplified. A cut piece stays however small, since the rest
            // of its area may lie in the next tile.
            const bool isCut = std::ranges::any_of(rings.front(), [&](Point point) { return site.IsOnEdge(point); });
            for (Path& ring : rings)
                ring = SimplifiedRing(site, std::move(ring));
            if (rings.front().size() < 3 || (!isCut && SignedArea(rings.front()) < smallestArea)) continue;
            std::erase_if(rings, [](const Path& ring) { return ring.size() < 3; });
            areas.push_back({*paint, {feature->sortRank, areas.size()}, std::move(rings)});
        }
    }
    // Water goes last and so overwrites land in the cover whatever its rank. The place in the tile
    // settles equal ranks, which this sort alone would leave in any order.
    std::ranges::sort(areas, {}, [](const Area& area) { return std::pair(area.paint == Paint::Water, area.rank); });
    return areas;
}

/// A shore or a kerb. There is none where the same ground goes on beyond, as where two reaches of a river meet.
void AddBorder(Site& site, const Path& ring, Paint ground, Paint border, double width) {
    for (size_t i = 0; i < ring.size() && !site.mesh.IsFull(); ++i) {
        const Point from = ring[i], to = ring[(i + 1) % ring.size()];
        if (glm::distance(from, to) < 0.01 || site.RunsAlongEdge(from, to)) continue;
        // Outlines and holes both run with their ground on the left, so a step against the
        // perpendicular leaves the area: 4 metres out from the middle of the side.
        const Point beyond = (from + to) / 2.0 - Perpendicular(glm::normalize(to - from)) * 4.0;
        // Off the tile, the cover would answer with its nearest cell inside, which may be this
        // very ground, and the border would go missing.
        const bool inTile = std::max(std::abs(beyond.x), std::abs(beyond.y)) < site.side / 2;
        if (!inTile || site.cover.At(beyond) != ground) site.mesh.lines.AddStroke(from, to, width, border);
    }
}

double ShoreWidth(const Path& ring) {
    return std::clamp(std::sqrt(std::abs(SignedArea(ring))) / 8, 1.4, widestShore);
}

void AddArea(Site& site, const Area& area) {
    if (site.mesh.IsFull()) return;
    const Triangles triangles = site.triangulator.Fill(area.rings);
    if (triangles.indices.empty()) return;
    (area.paint == Paint::Water ? site.mesh.water : site.mesh.areas).AddLevel(triangles, {.paint = area.paint});
    site.cover.Fill(area.rings, area.paint);
}

} // namespace

// Two passes, because a border looks at the ground across it: the cover must hold every area
// first, or a river would get a shore against a reach that is still to come.
void MeshAreas(Site& site, Features features) {
    const std::vector<Area> areas = CollectAreas(site, features);
    for (const Area& area : areas)
        AddArea(site, area);
    for (const Area& area : areas) {
        for (const Path& ring : area.rings) {
            if (area.paint == Paint::Water) AddBorder(site, ring, area.paint, Paint::Shore, ShoreWidth(ring));
            if (area.paint == Paint::Paving) AddBorder(site, ring, area.paint, Paint::Kerb, kerbWidth);
        }
    }
}

} // namespace maps
