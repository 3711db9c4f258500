/*
 * Drives a map against a local web server and counts what is requested, reported, cached and
 * drawn. Load creates a tile and asks for it; the server answers from the script first and then
 * from a generated town, and the callback notes the tile's column. The loader and the HTTP layer
 * run in lock step with the frames, so the tests can count in frames and seconds.
 */
#include "engine/net/Http.h"
#include "engine/render/MeshRenderer.h"
#include "map/TileCache.h"
#include "map/load/TileLoader.h"
#include "sandbox/town/TileSource.h"
#include "tests/service/support/WebServer.h"
#include "tests/support/SceneTest.h"
#include "tests/world/map/PlainMap.h"

namespace maps {
namespace {

using namespace engine;
using support::WebReply;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Map : public support::SceneTest {
protected:
    static constexpr TileId first{33875, 22004, 16};

    Map() {
        Coordinates::SetWorldOrigin(Coordinates::CenterOf(first));
        Http::SetLockStep([this] { return server.Held(); });
        TileLoader::Get().SetLockStep(true);
    }
    // Lets go of held replies while the server and the town still exist.
    ~Map() override { server.Release(); }

    MapTile& Load(TileId id = first) {
        MapTile& tile = map.CreateTile(id);
        // Notes the column as an offset from `first`, so tile 33877 is reported as 2.
        map.LoadTile(tile, server.Url() + "/", [this, id] { reported.push_back(id.x - first.x); });
        return tile;
    }

    WebReply Answer(const support::WebRequest& request) {
        // The leading slash is cut off before the path is parsed.
        if (script.empty()) return {.body = town.Read(sandbox::ParseTilePath(request.path.substr(1)).value()).value()};
        const WebReply reply = script.front();
        script.pop_front();
        return reply;
    }

    // Declared before the server along with the script, since the server's handler uses both and
    // must be gone before they are.
    const sandbox::TileSource town{1};
    std::deque<WebReply> script; ///< replies that come before the true ones
    support::WebServer server{[this](const support::WebRequest& request) { return Answer(request); }};
    PlainMap& map = GameObject::Create("Map").Add<PlainMap>();
    std::vector<int> reported;
};

size_t TrianglesOf(MapTile& tile) {
    size_t count = 0;
    for (const MeshRenderer* renderer : tile.Object().FindAllInChildren<MeshRenderer>())
        count += renderer->GetMesh()->Data().indices.size() / 3;
    return count;
}

// News that comes while hidden is merged into one reload on showing: the latest latitude, 3,
// together with the rebuild that the origin at 2 asked for.
TEST_F(Map, KeepsNewsOfThePositionWhileItIsHidden) {
    using Reload = PlainMap::Reload;
    map.OnLocationChanged({1});
    map.SetActive(false);
    map.OnOriginSet({2});
    map.OnLocationChanged({3});
    EXPECT_THAT(map.reloads, IsEmpty());

    map.SetActive(true);
    map.OnLocationChanged({4});
    // Hiding and showing again must not repeat the rebuild, which has been dealt with.
    map.SetActive(false);
    map.SetActive(true);
    EXPECT_THAT(map.reloads, ElementsAre(Reload{3, true}, Reload{4, false}));
}

TEST_F(Map, TilesReportInTheOrderAskedAndStandAtTheirPlaces) {
    for (const int step : {2, 0, 3, 1})
        Load({first.x + step, first.y, 16});
    EXPECT_EQ(TileLoader::Get().Outstanding(), 4);
    RunFrames(4);
    EXPECT_THAT(reported, ElementsAre(2, 0, 3, 1));
    EXPECT_EQ(TileLoader::Get().Outstanding(), 0);
    // The middle building's world position, turned back into a tile, must give the tile's own
    // number.
    for (const auto& [id, tile] : map.tiles)
        EXPECT_EQ(Coordinates::Of(tile->BuildingPosition(tile->BuildingCount() / 2)).TileAt(16), id);
}

TEST_F(Map, DownloadsOnlyWhatTheCacheLacks) {
    // Counts the requests of one load; `meanwhile` runs after the tile is asked for and before any
    // frame.
    const auto downloads = [&](const Action& meanwhile = nullptr) {
        MapTile& tile = Load();
        meanwhile();
        RunFrames(4);
        EXPECT_GT(tile.BuildingCount(), 0);
        return server.TakeRequests().size();
    };
    EXPECT_EQ(downloads(ClearTileCache), 1u);
    EXPECT_EQ(downloads(), 1u) << "a tile asked for before the cache was cleared is of the old map";
    EXPECT_EQ(downloads(), 0u);
    // An entry that cannot be read counts as missing and is replaced by a new download.
    TileCache().Store(first, "damaged");
    EXPECT_EQ(downloads(), 1u);
    ClearTileCache();
    EXPECT_EQ(downloads(), 1u);
}

// Three attempts in all: a 429, a reply held until it times out, and the true tile once the script
// is empty.
TEST_F(Map, TriesAgainAfterTooManyRequestsAndAfterATimeOut) {
    script = {{.status = 429}, {.held = true}};
    MapTile& tile = Load();
    // Too early for the second attempt.
    RunSeconds(0.9);
    EXPECT_THAT(server.TakeRequests(), SizeIs(1));
    RunSeconds(30.5);
    EXPECT_THAT(reported, IsEmpty());
    server.Release();
    RunSeconds(2);
    EXPECT_THAT(reported, SizeIs(1));
    EXPECT_GT(tile.BuildingCount(), 0);
    // One warning for each failed attempt.
    EXPECT_THAT(log.TakeWarnings(), SizeIs(2));
}

TEST_F(Map, ATileThatFailsForGoodStillReportsAndIsNotCached) {
    for (const WebReply& reply : {WebReply{.status = 404}, {.body = "<html>"}, {.body = "cut", .dropped = true}}) {
        // Only one bad reply is scripted, so a repeated request would get the true tile and show
        // up as triangles or a cache entry.
        script = {reply};
        MapTile& tile = Load();
        RunSeconds(2);
        EXPECT_THAT(std::exchange(reported, {}), SizeIs(1));
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
        EXPECT_EQ(TrianglesOf(tile), 0u);
        EXPECT_FALSE(TileCache().Read(first));
    }
}

TEST_F(Map, ATileDestroyedAtAnyStageReportsOnce) {
    // Loads elsewhere here are given four frames, so 0 to 4 covers a tile from just asked for to
    // finished.
    for (int frames = 0; frames < 5; ++frames) {
        ClearTileCache();
        MapTile& tile = Load();
        RunFrames(frames);
        tile.Object().Destroy();
        RunFrames(5);
        EXPECT_THAT(std::exchange(reported, {}), SizeIs(1)) << frames;
        EXPECT_FALSE(map.HasTile(first));
    }
}

TEST_F(Map, HidesBuildingsSinglyAndBringsThemBack) {
    MapTile& tile = Load();
    RunFrames(4);
    const auto showing = [&](const auto& isVisible) {
        for (int building = 0; building < tile.BuildingCount(); ++building)
            tile.SetBuildingVisible(building, isVisible(building));
        RunFrames();
        return TrianglesOf(tile);
    };
    const size_t all = TrianglesOf(tile), none = showing([](int) { return false; });
    const size_t even = showing([](int i) { return i % 2 == 0; }), odd = showing([](int i) { return i % 2 == 1; });
    EXPECT_TRUE(none < even && even < all);
    // Some triangles belong to no building and are in every count. With b of these, even is b + e
    // and odd is b + o, while all is b + e + o and none is b, so both sums agree.
    EXPECT_EQ(even + odd, all + none);
    EXPECT_EQ(showing([](int) { return true; }), all);
}

} // namespace
} // namespace maps
