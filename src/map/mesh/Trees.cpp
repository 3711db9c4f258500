// Trees, scattered over what is still green.
#include "map/mesh/Site.h"
#include "map/tile/Dice.h"

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr double spacing = 14; // metres between the places that may get a tree
constexpr int mostPlacesASide = 48;
constexpr double mostTrees = 330; // in a tile; a forest thins out evenly to keep to it
constexpr double clearance = 3;   // metres of green around a trunk

double DensityOn(Paint paint) {
    switch (paint) {
    case Paint::Wood: return 0.9;
    case Paint::Park: return 0.48;
    case Paint::Lawn: return 0.26;
    case Paint::Pitch: return 0.03;
    default: return 0;
    }
}

/// One ring of a shape that is turned about the trunk, in shares of the tree's size. A radius of 0 closes the shape.
struct Hoop {
    float radius, height;
};

class Tree {
public:
    Tree(TileChunk& chunk, Point place, float size, float turn)
        : _chunk(chunk), _foot(Lifted(place)), _size(size), _turn(turn) {}

    void AddBroadleaf(Paint leaves) {
        AddTurned({{0.09f, 0}, {0, 0.9f}}, 3, Paint::Trunk, 0.5f);
        AddTurned({{0, 0.2f}, {0.41f, 0.43f}, {0.37f, 0.8f}, {0, 0.97f}}, 7, leaves, 0.55f);
        AddShadow(0.5f);
    }

    void AddConifer() {
        AddTurned({{0.08f, 0}, {0, 0.7f}}, 3, Paint::Trunk, 0.5f);
        AddTurned({{0.38f, 0.17f}, {0, 0.85f}}, 6, Paint::Needles, 0.1f);
        AddTurned({{0.27f, 0.56f}, {0, 1.2f}}, 6, Paint::Needles, 0.42f);
        AddShadow(0.44f);
    }

private:
    /// Lit as if it were a ball around the height `heart`. Each hoop is turned half a step against the one below.
    void AddTurned(std::initializer_list<Hoop> hoops, uint32_t sides, Paint paint, float heart) {
        MapMesh& mesh = _chunk.solids;
        const Hoop* below = nullptr;
        float angle = _turn;
        for (const Hoop& hoop : hoops) {
            const uint32_t first = mesh.VertexCount();
            angle += engine::pi / float(sides);
            for (uint32_t i = 0; i < (hoop.radius > 0 ? sides : 1); ++i) {
                const float at = angle + 2 * engine::pi * float(i) / float(sides);
                const Vec3 offset(std::cos(at) * hoop.radius, hoop.height, std::sin(at) * hoop.radius);
                const float light = Sunlight(engine::Normalized(offset - Vec3(0, heart, 0)));
                mesh.Add({_foot + offset * _size, _foot, {}, paint, light});
            }
            if (below) Join(first, sides, below->radius > 0, hoop.radius > 0);
            below = &hoop;
        }
    }

    /// Joins the hoop whose vertices start at `first` to the one before it; one that is not open is a single point.
    void Join(uint32_t first, uint32_t sides, bool lowOpen, bool highOpen) {
        std::vector<uint32_t>& indices = _chunk.solids.indices;
        const auto low = [&](uint32_t i) { return lowOpen ? first - sides + i % sides : first - 1; };
        const auto high = [&](uint32_t i) { return highOpen ? first + i % sides : first; };
        for (uint32_t i = 0; i < sides; ++i) {
            if (lowOpen) indices.insert(indices.end(), {low(i + 1), low(i), high(i)});
            if (highOpen) indices.insert(indices.end(), {low(i + 1), high(i), high(i + 1)});
        }
    }

    void AddShadow(float radius) {
        const auto corner = [&](float x, float z) {
            return MapVertex{_foot + Vec3(x * radius, 0.3f, z * radius) * _size, _foot, {x, z}};
        };
        _chunk.shadows.AddFace({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    }

    TileChunk& _chunk;
    Vec3 _foot;
    float _size, _turn;
};

std::vector<Point> FindPlaces(const Site& site, Dice& dice) {
    const int count = std::clamp(engine::RoundToInt(site.side / spacing), 1, mostPlacesASide);
    std::vector<Point> places;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const Point cell{column + dice.Between(0.15, 0.85), row + dice.Between(0.15, 0.85)};
            const Point place = (cell / double(count) - 0.5) * site.side;
            const auto isGreen = [&](Point side) { return DensityOn(site.cover.At(place + side * clearance)) > 0; };
            const Point sides[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
            if (dice.Chance(DensityOn(site.cover.At(place))) && std::ranges::all_of(sides, isGreen))
                places.push_back(place);
        }
    }
    return places;
}

} // namespace

void PlantTrees(Site& site) {
    using enum Paint;
    static constexpr Paint leaves[] = {LeafFresh, LeafFresh, LeafFresh, LeafFresh, LeafFresh,  LeafDeep,
                                       LeafDeep,  LeafDeep,  LeafDeep,  LeafGold,  LeafBlossom};
    Dice dice{uint64_t(site.tile.x), uint64_t(site.tile.y)};
    const std::vector<Point> places = FindPlaces(site, dice);
    for (const Point& place : places) {
        if (!dice.Chance(mostTrees / double(places.size()))) continue;
        const bool inWood = site.cover.At(place) == Wood;
        const double size = dice.Between(8, 12) * (inWood ? 1.25 : 1);
        Tree tree(site.mesh.chunks[TileMesh::ChunkAt(place)], place, float(size), float(dice.Between(0, 6)));
        if (dice.Chance(inWood ? 0.55 : 0.2))
            tree.AddConifer();
        else
            tree.AddBroadleaf(dice.Pick(leaves));
    }
}

} // namespace maps
