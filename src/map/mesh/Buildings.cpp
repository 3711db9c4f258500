// Houses: far lower than in life, so that they never hide the game, and with pitched roofs.
#include "map/mesh/Footprint.h"
#include "map/mesh/Site.h"
#include "map/tile/Dice.h"

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr double smallestFootprint = 28; // square metres; sheds and garages are left out
constexpr double houseMargin = 0.8;      // metres; it parts terraces into houses, and lets the streets show
constexpr double widestGable = 21;       // metres
constexpr double windowSpacing = 3.7;
constexpr double storeyHeight = 2.7;
constexpr float tileRowHeight = 1.5f;

struct Design {
    int storeys;
    double eaves; ///< metres
    Paint wall, roof;
    bool hipped;
};

/// From the id alone, so that the pieces of a building in two tiles agree.
Design DesignOf(const Feature& feature) {
    using enum Paint;
    // A paint that is listed more often is picked more often.
    static constexpr Paint walls[] = {WallCream, WallCream, WallWhite, WallWhite, WallBlush};
    static constexpr Paint roofs[] = {RoofClay,  RoofClay,  RoofClay,  RoofPeach, RoofPeach,
                                      RoofPeach, RoofSlate, RoofSlate, RoofMint,  RoofLilac};
    // Stands in for a missing id: the first point, in steps of 1/4096 of a tile, packed into one
    // number. A corner at (0.25, 0.5) gives 1024 * 4096 + 2048 = 4196352.
    const glm::dvec2 corner = glm::abs(glm::fract(feature.paths.front().front())) * 4096.0;
    Dice dice{feature.id != 0 ? feature.id : uint64_t(corner.x * 4096 + corner.y)};
    // The guess is drawn even when the height is known, so that the draws after it come out the
    // same either way. Their order matters as well: moving one changes the look of every house.
    const double guess = dice.Between(6, 17), height = feature.height > 0 ? feature.height : guess;
    // A height of 15 metres makes two storeys, with the eaves at 5.4 metres plus 0.1 to 0.9.
    const int storeys = height < 13 ? 1 : height < 24 ? 2 : 3;
    return {storeys, storeys * storeyHeight + dice.Between(0.1, 0.9), dice.Pick(walls), dice.Pick(roofs),
            dice.Chance(0.4)};
}

// Every vertex of a building carries this same circle, so that its walls, roof and shadow act as
// one. The radius starts at 1, since 0 marks a tree.
Vec3 FootprintOf(const Path& outline) {
    const Point middle = Middle(outline);
    double radius = 1;
    for (const Point& point : outline)
        radius = std::max(radius, glm::distance(point, middle));
    return {middle.x, radius, middle.y};
}

// Writes the walls, shadows and roof of one building into a chunk. It keeps references to the
// chunk and the design, so both must outlive it. Faces are given counter-clockwise seen from
// outside, which both their light and their visible side depend on.
class Builder {
public:
    Builder(TileChunk& chunk, const Design& design, Vec3 footprint)
        : _chunk(chunk), _design(design), _footprint(footprint) {}

    void AddWalls(const Path& ring) {
        for (size_t i = 0; i < ring.size(); ++i) {
            const Point from = ring[i], to = ring[(i + 1) % ring.size()];
            if (from == to) continue;
            AddWall(from, to);
            AddShadow(from, to);
        }
    }

    /// A ridge along the length of a house with four corners; false when it is too wide for one.
    bool AddRidgedRoof(const Path& ring) {
        // The index must be below 4, for the first corner is not wrapped; callers see to that.
        const auto length = [&](size_t i) { return glm::distance(ring[i], ring[(i + 1) % 4]); };
        // The longer pair of opposite sides carries the eaves, and `span` is the mean of the other
        // two. With sides of 12, 8, 12 and 8 metres, `first` is 0, the span 8 and the rise 2.88.
        const size_t first = length(0) + length(2) >= length(1) + length(3) ? 0 : 1;
        const double span = (length(first + 1) + length((first + 3) % 4)) / 2;
        // Refused before any face is added, so the caller can build the other roof without
        // leftovers.
        if (span > widestGable) return false;

        const auto eave = [&](size_t i) { return Lifted(ring[(first + i) % 4], _design.eaves); };
        const Vec3 rise(0, std::min(span * 0.36, 3.8), 0);
        // The ridge ends above the middles of the two end sides. A hipped roof draws each end in
        // by 0.36 of the span: for the 12 by 8 house, the ridge shrinks from 12 to 6.24 metres.
        // For a gable the shift is zero and the end stands upright.
        const Vec3 near = (eave(3) + eave(0)) / 2.0f + rise, far = (eave(1) + eave(2)) / 2.0f + rise;
        const Vec3 hip = engine::Normalized(far - near) * float(_design.hipped ? span * 0.36 : 0);
        AddSlope(eave(0), eave(1), far - hip, near + hip);
        AddSlope(eave(2), eave(3), near + hip, far - hip);
        AddRoofEnd(eave(1), eave(2), far - hip);
        AddRoofEnd(eave(3), eave(0), near + hip);
        return true;
    }

    /// Slopes all round up to a level top, as deep as the outline allows.
    void AddMansardRoof(const Polygon& rings, Triangulator& triangulator) {
        // The deepest inset that fits wins. The top rises 0.55 metres for each metre of depth, so
        // the pitch is the same at every depth: 5.5 metres in is 3.025 up.
        for (const double depth : {5.5, 4.0, 2.8, 1.8, 1.0}) {
            const auto top = Inset(rings, depth);
            if (!top) continue;
            const double height = _design.eaves + depth * 0.55;
            for (size_t ring = 0; ring < rings.size(); ++ring) {
                // This pairing holds because Inset keeps the rings and their corners in order and
                // number.
                const Path &low = rings[ring], &high = (*top)[ring];
                for (size_t i = 0, j = low.size() - 1; i < low.size(); j = i++)
                    AddSlope(Lifted(low[j], _design.eaves), Lifted(low[i], _design.eaves), Lifted(high[i], height),
                             Lifted(high[j], height));
            }
            return AddTop(triangulator.Fill(*top), height);
        }
        // Not even one metre fits, so the roof is flat, level with the eaves.
        AddTop(triangulator.Fill(rings), _design.eaves);
    }

private:
    // The map's y becomes the z axis, which mirrors the plane. That is why `c - a` comes first:
    // for corners that run counter-clockwise from outside, the product points outward.
    static float LightOn(Vec3 a, Vec3 b, Vec3 c) { return Sunlight(engine::Normalized(glm::cross(c - a, b - a))); }
    MapVertex Vertex(Vec3 position, Paint paint, float light, Vec2 uv = {}) const {
        return {position, _footprint, uv, paint, light};
    }

    void AddWall(Point from, Point to) {
        const float light = LightOn(Lifted(from), Lifted(to), Lifted(to, 1));
        // Whole windows only, stretched over the wall: 10 metres hold 2, each 5 metres wide. A
        // wall under 3.7 metres gets none.
        const float windows = std::floor(float(glm::distance(from, to) / windowSpacing));
        const auto corner = [&](Point point, float along, float up) {
            const float dusk = 0.22f * (1 - up); // little light reaches the foot of a wall
            return Vertex(Lifted(point, up * _design.eaves), _design.wall, std::max(light + 0.1f - dusk, 0.0f),
                          {along * windows, up * float(_design.storeys)});
        };
        _chunk.solids.AddFace({corner(from, 0, 0), corner(to, 1, 0), corner(to, 1, 1), corner(from, 0, 1)});
    }

    /// It stands upright like the wall that casts it; the shader lays it on the ground.
    void AddShadow(Point from, Point to) {
        // The perpendicular points into the house, so a positive product means that the wall faces
        // away from the sun. Only such walls cast a shadow.
        if (glm::dot(Lifted(Perpendicular(to - from)), sunDirection) <= 0) return;
        const auto corner = [&](Point point, float up) {
            return MapVertex{Lifted(point, up * (_design.eaves + 1.5)), _footprint, {up, 0}};
        };
        // The corners run the other way round than a wall's, so that the face is counter-clockwise
        // from above once it lies on the ground, away from the sun.
        _chunk.shadows.AddFace({corner(from, 0), corner(from, 1), corner(to, 1), corner(to, 0)});
    }

    /// A point of a slope whose eaves run from `a` to `b`.
    MapVertex RoofVertex(Vec3 point, Vec3 a, Vec3 b, float light) const {
        // The distance from the line of the eaves, measured up the slope and not in height. It is
        // 0 at the eaves, which must have some length to give a direction.
        const float rise = glm::length(glm::cross(point - a, engine::Normalized(b - a)));
        // Roofs all face the sky, and need more contrast than the sun gives them.
        const float shade = light * 1.5f - (rise > 0.1f ? 0.42f : 0.58f);
        // Tiles count from the eaves, so a point 4.5 metres up the slope is at row -3.
        return Vertex(point, _design.roof, shade, {0, -rise / tileRowHeight});
    }

    void AddSlope(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        const auto corner = [&, light = LightOn(a, b, c)](Vec3 point) { return RoofVertex(point, a, b, light); };
        _chunk.solids.AddFace({corner(a), corner(b), corner(c), corner(d)});
    }

    // The triangle under the end of the ridge: a third slope on a hipped roof, else a piece of
    // wall. It leaves the uv at zero, so it has no windows.
    void AddRoofEnd(Vec3 a, Vec3 b, Vec3 peak) {
        const auto corner = [&, light = LightOn(a, b, peak)](Vec3 point) {
            return _design.hipped ? RoofVertex(point, a, b, light) : Vertex(point, _design.wall, light + 0.1f);
        };
        _chunk.solids.AddFace({corner(a), corner(b), corner(peak)});
    }

    void AddTop(const Triangles& triangles, double height) {
        _chunk.solids.AddLevel(triangles, Vertex({0, height, 0}, Paint::RoofTop, Sunlight(engine::axis::up)));
    }

    TileChunk& _chunk;
    const Design& _design;
    Vec3 _footprint;
};

// What was added to a mesh after `first` was noted. It holds one building only if nothing else is
// added in between.
IndexRange Since(const MapMesh& mesh, size_t first) {
    return {uint32_t(first), uint32_t(mesh.indices.size() - first)};
}

void AddBuilding(Site& site, const Polygon& rings, const Design& design) {
    const Path& outline = rings.front();
    // The middle of the outline picks one chunk for the whole building, even where it reaches into
    // the next, so one range in each mesh can describe it.
    const size_t index = TileMesh::ChunkAt(Middle(outline));
    TileChunk& chunk = site.mesh.chunks[index];
    const size_t firstSolid = chunk.solids.indices.size(), firstShadow = chunk.shadows.indices.size();

    Builder builder(chunk, design, FootprintOf(outline));
    for (const Path& ring : rings)
        builder.AddWalls(ring);
    const bool isPlain = rings.size() == 1 && outline.size() == 4 && IsConvex(outline);
    if (!isPlain || !builder.AddRidgedRoof(outline)) builder.AddMansardRoof(rings, site.triangulator);

    site.cover.Fill(rings, design.roof);
    site.mesh.buildings.push_back(
        {Lifted(outline.front()), index, Since(chunk.solids, firstSolid), Since(chunk.shadows, firstShadow)});
}

} // namespace

void MeshBuildings(Site& site, Features features) {
    for (const Feature* feature : features) {
        // Parts lie within a building's outline, and give detail that these houses have no use for.
        if (feature->layer != Layer::Buildings || feature->kind == "building_part") continue;
        for (Polygon& rings : site.PolygonsOf(*feature)) {
            if (site.mesh.IsFull()) return;
            for (Path& ring : rings)
                ring = WithoutSmallCorners(std::move(ring));
            if (SignedArea(rings.front()) < smallestFootprint) continue;
            // Courtyards have a negative area, so their size is compared without the sign. The
            // outline has just passed the same test and stays first.
            std::erase_if(rings, [](const Path& ring) { return std::abs(SignedArea(ring)) < smallestFootprint; });
            const bool isCut = std::ranges::any_of(rings.front(), [&](Point point) { return site.IsOnEdge(point); });
            // A cut building keeps its full outline, as an inset would open a gap along the tile's
            // edge. One that is too narrow or intricate for the margin keeps it too.
            AddBuilding(site, isCut ? rings : Inset(rings, houseMargin).value_or(rings), DesignOf(*feature));
        }
    }
}

} // namespace maps
