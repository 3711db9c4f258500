/*
 * Puts hand-made features through MeshTile and measures the triangles that come back, so the tests
 * hold however the mesher orders or splits them. Shapes are given in shares of the tile, from 0 to
 * 1 along both axes, and Coverage turns a mesh back into such a share for comparison. Further
 * tests look at heights, tree positions and triangle counts, the last for huge made-up input and
 * for stored real tiles.
 */
#include "map/mesh/TileMesh.h"
#include "tests/support/RealTiles.h"

namespace maps {
namespace {

const TileId tile{33875, 22004, 16};

// The ring is left open, without a repeat of the first point. This order gives a positive shoelace
// sum, and Reversed gives the negative one that a hole has beside its outline.
Path Box(Point min, Point max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

Path Reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

Feature Area(Layer layer, std::string kind, std::vector<Path> rings, uint64_t id = 1) {
    return {.layer = layer, .shape = Shape::Polygons, .id = id, .kind = std::move(kind), .paths = std::move(rings)};
}

/// The share of the tile that the mesh covers from above; a triangle that faces down counts against it.
double Coverage(const MapMesh& mesh, size_t indexCount) {
    // Vertical walls are seen edge-on from above and add nothing, so a solid with walls still
    // measures as its roof. Indices are read from the start of the mesh, so a smaller indexCount
    // measures a leading part of it.
    double area = 0;
    for (size_t i = 0; i < indexCount; i += 3) {
        Path corners;
        for (const uint32_t index : std::span(mesh.indices).subspan(i, 3))
            corners.emplace_back(mesh.positions.at(index).x, mesh.positions.at(index).z);
        // SignedArea is negative for a triangle that faces up, hence the subtraction.
        area -= SignedArea(corners);
    }
    return area / std::pow(tile.SideLength(), 2);
}

TEST(TileMesh, AreasCoverWhatTheirRingsEnclose) {
    const Path outline = Box({0.1, 0.1}, {0.6, 0.6}), hole = Reversed(Box({0.2, 0.2}, {0.4, 0.4}));
    // The hole case is 0.5 * 0.5 - 0.2 * 0.2 = 0.21. The last ring crosses itself at (0.3, 0.2)
    // and makes lobes of 0.045 and 0.18; both must be filled for 0.225, while the plain signed
    // area would be 0.135.
    const std::tuple<const char*, std::vector<Path>, double> cases[] = {
        {"with a hole", {outline, hole}, 0.21},
        {"wound the other way", {Reversed(outline), Reversed(hole)}, 0.21},
        {"in two pieces", {outline, Box({0.7, 0.7}, {0.9, 0.9})}, 0.29},
        {"overhanging", {Box({-3, 0.5}, {1e6, 7})}, 0.5},
        {"outside", {Box({2, 2}, {3, 3})}, 0},
        {"crossing itself", {{{0, 0}, {0.9, 0.6}, {0.9, 0}, {0, 0.3}}}, 0.225},
    };
    for (const auto& [name, rings, share] : cases) {
        const MapMesh areas = MeshTile({{Area(Layer::Landuse, "park", rings)}}, tile).areas;
        EXPECT_NEAR(Coverage(areas, areas.indices.size()), share, 1e-4) << name;
    }
}

TEST(TileMesh, RoofsCoverTheirFootprintsExactly) {
    const std::pair<const char*, std::vector<Path>> cases[] = {
        {"a narrow house", {Box({0.1, 0.1}, {0.13, 0.16})}},
        {"a hall", {Box({0.1, 0.1}, {0.3, 0.3})}},
        {"two wings", {{{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.12}, {0.13, 0.12}, {0.13, 0.2}, {0.1, 0.2}}}},
        {"a courtyard", {Box({0.1, 0.1}, {0.3, 0.3}), Reversed(Box({0.12, 0.12}, {0.28, 0.28}))}},
    };
    for (const auto& [name, rings] : cases) {
        const TileMesh mesh = MeshTile({{Area(Layer::Buildings, "building", rings)}}, tile);
        ASSERT_EQ(mesh.buildings.size(), 1u) << name;
        const BuildingShape& building = mesh.buildings[0];
        const MapMesh& solids = mesh.chunks[building.chunk].solids;
        double footprint = 0; // what the feet of the walls enclose; each wall has four vertices
        // One wall per ring edge. The product counts them correctly just while the rings of a case
        // have equally many points, as the courtyard's two rings of four do.
        for (size_t wall = 0; wall < rings.size() * rings[0].size(); ++wall) {
            const engine::Vec3 from = solids.positions.at(4 * wall), to = solids.positions.at(4 * wall + 1);
            // This sums the shoelace formula edge by edge. The walls of a courtyard run the other
            // way round and so subtract their part.
            footprint += Cross({from.x, from.z}, {to.x, to.z}) / 2 / std::pow(tile.SideLength(), 2);
        }
        EXPECT_GT(footprint, 0) << name;
        EXPECT_NEAR(Coverage(solids, building.solid.count), footprint, 1e-6) << name;
    }
}

TEST(TileMesh, ABuildingWithoutAHeightGetsOneFromItsId) {
    const auto eaves = [](uint64_t id, Point at) {
        const TileMesh mesh = MeshTile({{Area(Layer::Buildings, "building", {Box(at, at + 0.04)}, id)}}, tile);
        return mesh.chunks[mesh.buildings.at(0).chunk].solids.positions.at(2).y;
    };
    // A building on the border of two tiles comes with both: at 0.98 in one and at -0.02 in its
    // eastern neighbour. Its height must depend on the id and not on the place, or the two halves
    // would not meet.
    EXPECT_EQ(eaves(7, {0.98, 0.5}), eaves(7, {-0.02, 0.5}));
    EXPECT_NE(eaves(7, {0.5, 0.5}), eaves(8, {0.5, 0.5}));
}

TEST(TileMesh, TreesKeepOffWaterAndRoads) {
    const Feature road{
        .layer = Layer::Roads, .shape = Shape::Lines, .kind = "major_road", .paths = {{{0, .5}, {1, .5}}}};
    const TileMesh mesh = MeshTile({{Area(Layer::Water, "water", {Box({0, 0}, {0.5, 1})}),
                                     Area(Layer::Landuse, "wood", {Box({0, 0}, {1, 1})}), road}},
                                   tile);
    // Without trees the loop below would pass on nothing.
    EXPECT_FALSE(mesh.chunks[1].solids.positions.empty());
    // Mesh coordinates start at the tile's centre, so x > 0 is the dry half and z = 0 the middle
    // of the road. The solids here are trees, whose normals carry the position of the foot.
    for (const TileChunk& chunk : mesh.chunks)
        for (const engine::Vec3& foot : chunk.solids.normals)
            ASSERT_TRUE(foot.x > 0 && std::abs(foot.z) > 7) << foot.x << ", " << foot.z;
}

TEST(TileMesh, HostileGeometryIsBounded) {
    Path tangle;
    for (int i = 0; i < 20'000; ++i)
        tangle.push_back(Point(std::cos(i * 2.4), std::sin(i * 2.4)) * 0.4 + 0.5);
    const TileMesh tangled = MeshTile(
        {{Area(Layer::Landuse, "park", {tangle}), Area(Layer::Landuse, "beach", {Box({0, 0}, {1, 1})})}}, tile);
    // Two triangles for the beach and none for the tangle: the ring is given up, but its neighbour
    // in the same tile is still drawn.
    EXPECT_EQ(tangled.areas.indices.size(), 6u);

    const VectorTile crowded{std::vector(30'000, Area(Layer::Buildings, "building", {Box({0.1, 0.1}, {0.2, 0.2})}))};
    // Four walls alone take eight triangles, 240,000 for all these houses, so the limit holds only
    // if the mesher stops short of drawing them all.
    EXPECT_LT(MeshTile(crowded, tile).TriangleCount(), 150'000u);
}

TEST(TileMesh, EveryRealTileMeshesWithinTheBudget) {
    if (!aachen::IsPresent()) GTEST_SKIP() << aachen::absent;
    for (const TileId id : aachen::Tiles()) {
        const size_t triangles = MeshTile(DecodeTile(aachen::Read(id)).value(), id).TriangleCount();
        EXPECT_TRUE(triangles > 1000 && triangles < 20'000) << id.Path() << ": " << triangles;
    }
}

} // namespace
} // namespace maps
