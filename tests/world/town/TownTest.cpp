/*
 * Holds generated towns to what a map cut into tiles needs: roads meet across borders, a tile
 * holds the same features as its four quarters, and street spots stay inside their tile and keep
 * apart. These three checks run over one shared list of places. The last two tests cover which
 * source a tile is read from, a folder or the generated town, and which tile paths are accepted.
 */
#include "sandbox/town/Town.h"
#include "sandbox/town/TileSource.h"

#include <fstream>
#include <unistd.h>

namespace sandbox {
namespace {

using maps::Coordinates;
using maps::Layer;
using maps::TileId;

// The fourth place lies just west of the 180th meridian, so at zoom 15 it is in the last column,
// 32767, and its eastern neighbour wraps round to column 0.
const Coordinates places[] = {{50.7763, 6.0836}, {0, 0}, {-33.9, 151.2}, {65, 179.9999}, {-80, -40}};

/// Where roads meet the tile's edge at `x`, in order from north to south.
std::vector<double> RoadEnds(const maps::VectorTile& tile, double x) {
    std::vector<double> ends;
    for (const maps::Feature& feature : tile.features)
        for (const maps::Path& path : feature.paths)
            for (const maps::Point& end : {path.front(), path.back()})
                if (feature.layer == Layer::Roads && end.x == x) ends.push_back(end.y);
    // The two tiles may list their roads in different orders, and Pointwise compares by position.
    std::ranges::sort(ends);
    return ends;
}

TEST(Town, RoadsGoOnInTheNextTile) {
    for (const Coordinates& place : places) {
        const TileId west = place.TileAt(15), east{(west.x + 1) % (1 << 15), west.y, 15};
        const auto leaving = RoadEnds(GenerateTown(1, west), 1);
        // Two edges without roads would match each other, so an empty one has to fail here.
        EXPECT_FALSE(leaving.empty()) << west.Path();
        EXPECT_THAT(RoadEnds(GenerateTown(1, east), 0), testing::Pointwise(testing::DoubleNear(1e-6), leaving));
    }
}

TEST(Town, IsTheSameAtEveryZoom) {
    const auto contents = [](std::initializer_list<TileId> tiles) {
        // A feature that crosses a quarter's border turns up in several tiles; the set counts it
        // once.
        std::set<std::string> found;
        for (const TileId tile : tiles)
            for (const maps::Feature& feature : GenerateTown(1, tile).features)
                found.insert(fmt::format("{} {} {}", feature.kind, feature.name, feature.id));
        return found;
    };
    for (const Coordinates& place : places) {
        const TileId whole = place.TileAt(15);
        const int x = whole.x * 2, y = whole.y * 2;
        EXPECT_EQ(contents({whole}), contents({{x, y, 16}, {x + 1, y, 16}, {x, y + 1, 16}, {x + 1, y + 1, 16}}));
    }
}

TEST(TileSource, OffersSpacedPlacesAnywhere) {
    for (const Coordinates& place : places) {
        // Tiles shrink towards the poles: at 80 degrees one of zoom 15 is only about 210 m wide,
        // one of zoom 13 about 850 m.
        const TileId tile = place.TileAt(std::abs(place.latitude) > 75 ? 13 : 15);
        const Places found = TileSource(1).PlacesIn(tile);
        EXPECT_GE(found.pointsOfInterest.size(), 3u) << tile.Path();
        EXPECT_GE(found.streetSpots.size(), 50u) << tile.Path();
        for (const Place& spot : found.streetSpots) {
            ASSERT_EQ(spot.coords.TileAt(tile.zoom), tile);
            const auto isNear = [&](const Place& other) { return spot.coords.DistanceTo(other.coords) < 29.9; };
            // The spot itself is at distance 0, so a count of 1 means that no other is nearer than
            // 29.9.
            ASSERT_EQ(std::ranges::count_if(found.streetSpots, isNear), 1);
        }
    }
}

TEST(TileSource, TakesTheFolderFirstAndStaysInsideIt) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / fmt::format("korvelith-tiles-{}", getpid());
    EXPECT_THROW(TileSource(1, root), std::runtime_error);
    fs::create_directories(root / "tiles/all/16/5");
    std::ofstream(root / "secret") << "secret";
    std::ofstream(root / "tiles/all/16/5/6.mvt") << "mine";
    // The link is in the folder but its target is not, so reading this tile must give the
    // generated one.
    fs::create_symlink(root / "secret", root / "tiles/all/16/5/7.mvt");

    const TileSource town(1), mixed(1, root / "tiles");
    EXPECT_EQ(mixed.Read({5, 6, 16}), "mine");
    EXPECT_EQ(mixed.Read({5, 7, 16}), town.Read({5, 7, 16}));
    EXPECT_TRUE(mixed.PlacesIn({5, 6, 16}).streetSpots.empty());
    EXPECT_FALSE(town.Read({0, 0, 2})) << "half a continent is not generated";
    EXPECT_NE(town.Read({5, 20'000, 16}), TileSource(2).Read({5, 20'000, 16}));

    EXPECT_EQ(mixed.MapVersion(), TileSource(1, root / "tiles").MapVersion());
    EXPECT_EQ((std::set{mixed.MapVersion(), town.MapVersion(), TileSource(2).MapVersion()}.size()), 3u);
    fs::remove_all(root);
}

TEST(TileSource, ParsesOnlyTheNamesOfTiles) {
    EXPECT_EQ(ParseTilePath("all/16/33875/22004.mvt"), (TileId{33875, 22004, 16}));
    for (const char* path : {"", "all/16/1/2", "all/16/1/2.mvt/..", "all/16/../2.mvt", "all/16/-1/2.mvt",
                             "all/16/65536/2.mvt", "all/99/1/2.mvt", "all/16/1/99999999999.mvt"})
        EXPECT_FALSE(ParseTilePath(path)) << path;
}

} // namespace
} // namespace sandbox
