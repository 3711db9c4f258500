// The world screen's loading, its satellite gating and its refresh.
#include "engine/ui/Text.h"
#include "game/world/WorldMapClient.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/FTileState.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/GeoCoords.h"
#include "service/Services.h"
#include "shell/boot/LoadingScreen.h"
#include "state/ContestPrompts.h"
#include "state/SessionReset.h"
#include "tests/world/game/WorldStage.h"
#include "util/TimeHelper.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using namespace testing;
using GpsState = LocationManager::GpsState;

/// A phone whose fix the test writes.
class Fix final : public NativeLocationService {
public:
    void Start() override {}
    void Stop() override {}
    // Hands out a copy, so a change to `fix` shows at the feed's next tick and not in updates it
    // has already taken.
    LocationUpdate GetLocation() override { return fix; }
    std::string GetGpsStatus() override { return "OK"; }
    void OpenSettings() override {}

    LocationUpdate fix;
};

// Gives the feed ownership of a new service and returns a plain pointer to it, so a test can go on
// writing the fix. The pointer is good only while the feed keeps that service.
Fix* UseFix(LocationManager& feed) {
    auto fix = std::make_unique<Fix>();
    // Taken before the move, since `fix` is null afterwards.
    Fix* kept = fix.get();
    feed.UseService(std::move(fix));
    return kept;
}

// Adds a world with buildings, a request counter and a scripted fix to the stage. The base
// constructor has already added the feed and the refresh, so the member initialisers below may use
// them.
class WorldScreen : public WorldStage {
protected:
    WorldScreen() {
        // Counts only the start of a request, so the statuses that follow for the same request do
        // not raise the number.
        Services::Subscribe(Bind(&context, [this](RequestStatus status) {
            if (status == RequestStatus::START) ++requests;
        }));
        // Tests that set the config to null lose both of these limits as well.
        UserProfile::config->updateRequestCooldownSeconds = 5;
        UserProfile::config->updateRequestMinimalDistance = 10;
    }

    // The callback runs while the root is being created, after the panel, object and map
    // containers are set. The buildings need their looks before the controller is handed to the
    // world.
    WorldContext& world = MakeWorld([](GameObject& root, WorldContext& made) {
        auto& buildings = root.AddChild("Buildings").Add<BuildingController>();
        GiveLooks(buildings);
        made.buildingController = buildings;
    });
    /// One tick of the feed on a fix of that status, with no grace period.
    void Receive(std::string status) {
        // Writing the status alone changes nothing; the call below makes the feed read it and work
        // out its state.
        source->fix.status = std::move(status);
        feed().updateLocationAndState();
    }

    WorldUpdateContext& refresh = *context.worldUpdateContext;
    int requests = 0;
    Fix* source = UseFix(feed());
};

// Both conditions must hold. The map alone, even reported twice, leaves the screen up for two
// seconds; the update then completes the pair.
TEST_F(WorldScreen, TheLoadingScreenGoesOnceTheMapAndTheUpdateAreThere) {
    context.ShowLoadingScreenOnTop();
    world.SetMapLoaded(true);
    // The repeat must not stand in for the update that is still missing.
    world.SetMapLoaded(true);
    RunSeconds(2);
    EXPECT_TRUE(context.LoadingScreen());
    EXPECT_FALSE(world.IsLoaded());
    world.SetUpdateReceived(true);
    world.UpdateLoadingScreen(); // a second call starts no second flash
    RunSeconds(2);
    EXPECT_FALSE(context.LoadingScreen());
    EXPECT_TRUE(world.IsLoaded());
}

// Neither the map nor the update is ever reported here, so only the unplayable state can make the
// world count as loaded.
TEST_F(WorldScreen, AStateThatCannotBePlayedLetsTheLoadingScreenGo) {
    context.ShowLoadingScreenOnTop();
    // The panel test leaves this delay alone, and there the same NO_FIX gives GPS_NO_SIGNAL on the
    // very next tick.
    UserProfile::config->delayToDisableGameBecauseOfLowGPSAccuracy = 100;
    Receive("NO_FIX"); // no position yet, and within the grace period: playable, and waiting
    RunSeconds(2);
    EXPECT_TRUE(context.LoadingScreen());
    Receive("PERMANENTLY_DENIED");
    EXPECT_TRUE(world.IsLoaded());
    RunSeconds(2);
    EXPECT_FALSE(context.LoadingScreen());
}

// The feed's state changes at once, but the world's objects follow only when no active panel is
// left.
TEST_F(WorldScreen, AChangeUnderAPanelIsAppliedWhenTheLastPanelCloses) {
    StandAt(50.7763, 6.0836);
    GameObject& panel = world.worldPanelsContainer->AddChild("Panel");
    RunFrames(1);
    Receive("NO_FIX");
    EXPECT_EQ(feed().GetGpsState(), GpsState::GPS_NO_SIGNAL);
    EXPECT_TRUE(world.worldObjects->IsActiveSelf()); // the panel covers the map
    // Deactivating is enough: the panel still exists in the container, yet no longer counts as
    // open.
    panel.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(world.worldObjects->IsActiveSelf());
    EXPECT_TRUE(world.map3d->IsActiveSelf()); // there is a position still
}

TEST_F(WorldScreen, OneRefreshAtATimeAndTheResetForgetsOneThatNeverAnswered) {
    StandAt(50.7763, 6.0836);
    UserProfile::config = nullptr; // no cool-down, and no fingerprint
    RunFrames(1);
    // The request is marked as in progress within the call, before another frame runs.
    refresh.LoadDataImpl(feed().currentLocation, true);
    EXPECT_TRUE(refresh.UpdateInProgress());
    SessionReset::Run(); // as if the answer never came
    EXPECT_FALSE(refresh.UpdateInProgress());
    EXPECT_FALSE(refresh.UpdateInCooldown());
    RunFrames(1);
    refresh.LoadDataImpl(feed().currentLocation, true); // the same place, but the last one sent is forgotten too
    EXPECT_TRUE(refresh.UpdateInProgress());
    RunSeconds(0.5); // the first request's failure belongs to the old session, and is dropped
    RunSeconds(0.5);
    // A lower bound: each of the two calls must have started a request, the second one in spite of
    // the unchanged place.
    EXPECT_GE(requests, 2);
}

TEST_F(WorldScreen, AnOpenContestIsRefreshedWithoutASignal) {
    struct ContestShown final : ContestScreens {
        // The only question answered with yes, so an open contest screen alone must lift the
        // block.
        bool IsContestScreenShown() const override { return true; }
        bool CanShowSuddenDialog() const override { return false; }
        bool IsBattleScreenShown() const override { return false; }
        void HandleContestUpdate(const Ptr<FContestUpdate>&) override {}
        void ShowContestScreen(const Ptr<FContestUpdate>&) override {}
        void ShowAwardScreen(const Ptr<FContestRatingAward>&) override {}
    };
    StandAt(50.7763, 6.0836);
    UserProfile::config = nullptr; // no fingerprint
    Receive("NO_FIX");
    ASSERT_EQ(feed().GetGpsState(), GpsState::GPS_NO_SIGNAL);
    refresh.LoadDataImpl(feed().currentLocation, false);
    RunFrames(1);
    // The first call was refused for want of a signal, so the single request counted below belongs
    // to the second.
    EXPECT_EQ(requests, 0);
    ContestScreens::Plug(std::make_unique<ContestShown>());
    refresh.LoadDataImpl(feed().currentLocation, false);
    ContestScreens::Plug(nullptr);
    RunFrames(1);
    EXPECT_EQ(requests, 1);
}

TEST_F(WorldScreen, AFarPlaceMovesTheOriginAndSendsNothing) {
    StandAt(50.7763, 6.0836);
    // A value of its own, worked out before LoadData changes startLocation.
    const maps::Coordinates far = feed().startLocation->Moved(0, 20'100);
    refresh.LoadData(far, true);
    EXPECT_EQ(requests, 0);
    // The new origin is the centre of the zoom 16 tile that holds the far place, not the place
    // itself.
    EXPECT_NEAR(feed().startLocation->latitude, far.TileCenter(16).latitude, 1e-9);
}

// Four cached tiles each differ in one respect, and only the second passes every filter.
TEST_F(WorldScreen, TheRequestReportsFreshTilesWithoutStopsOnCooldown) {
    StandAt(50.7763, 6.0836);
    UserProfile::config = nullptr; // its fingerprint is left out
    // The age limit is tested to a single unit: 600'000 is too old and 599'999 is not. This holds
    // only if BuildRequest sees the same time, so no frame may run in between.
    const int64_t now = TimeHelper::CurrentServerTime();
    const auto tile = [](int x) { return New<FTile>(New<Tile>(x, 11002, 15)); };
    const auto state = [](int64_t time, bool cooldown) {
        auto made = New<FTileState>();
        made->time = time;
        auto stop = New<FBuilding>();
        stop->coords = New<GeoCoords>(50.7763, 6.0836);
        stop->pitstop = New<FPitstop>();
        stop->pitstop->cooldown = cooldown;
        made->buildings.push_back(stop);
        return made;
    };
    // A reference, so the entries go into the controller's own cache, which BuildRequest reads.
    BuildingsByTile& cache = world.buildingController->BuildingsCache;
    cache.Put(tile(1), state(now - 600'000, false)); // too old
    cache.Put(tile(2), state(now - 599'999, false));
    // Fresh, but its only stop is on cooldown.
    cache.Put(tile(3), state(now, true));
    // Fresh and with a usable stop, but left out because the tile is of the "dungeon" kind.
    cache.Put(New<FTile>(New<Tile>(4, 11002, 15), "dungeon"), state(now, false));
    const Ptr<FUpdateRequest> request = refresh.BuildRequest(*feed().currentLocation);
    ASSERT_EQ(request->tilesCache.size(), 1u);
    EXPECT_EQ(request->tilesCache.begin()->first->tile->x, 2);
    EXPECT_EQ(request->clientPlatform, ClientPlatform::ANDROID);
    // The accuracy that StandAt uses when none is given.
    EXPECT_FLOAT_EQ(request->clientRequest->coordsWithAccuracy->horizontalAccuracy, 5);
}

TEST_F(WorldScreen, TheMapCreditShowsTheServersTextOnlyWhenItSendsOne) {
    // Makes way for the worlds built below; `world` must not be used after this.
    world.Object().Destroy();
    RunFrames(1);
    for (const bool sent : {true, false}) {
        if (sent)
            UserProfile::config->clientTexts["key.map.credit"] = "Map data by its makers";
        else
            UserProfile::config->clientTexts.erase("key.map.credit");
        // Built anew in each round, after the text has been set or erased, because the credit is
        // filled in as the world starts.
        WorldContext& shown = MakeWorld(
            [](GameObject& root, WorldContext& made) { made.mapCredit = root.AddChild("Credit").Add<engine::Text>(); });
        EXPECT_EQ(shown.mapCredit->Object().IsActiveSelf(), sent);
        EXPECT_EQ(shown.mapCredit->GetText(), sent ? "Map data by its makers" : "");
        shown.Object().Destroy();
        RunFrames(1);
    }
}

TEST_F(WorldScreen, AMapAndItsReloadsEndWithTheirWorld) {
    // Counts the root objects that carry a map's reloads. They stand beside the map and not below
    // it, so destroying the map does not remove them by itself.
    const auto reloadHosts = [&] {
        return std::ranges::count_if(scene.Roots(), [](GameObject* root) { return root->Name() == "MapReloads"; });
    };
    GameObject& old = GameObject::Create("OldMap");
    old.Add<WorldMapClient>().world = world;
    EXPECT_EQ(reloadHosts(), 1);
    StandAt(50.7763, 6.0836); // sets the origin, which starts a reload of the old map
    // Destroyed while its reload may still be running; the host has to go too.
    old.Destroy();
    RunSeconds(1);
    EXPECT_EQ(reloadHosts(), 0);
    // A later origin must find no listener left from the old map.
    feed().SetOrigin({50.7763, 6.0836});
    RunSeconds(1);
    EXPECT_FALSE(world.MapLoaded()); // nothing of the old map reaches the world
}

// Web Mercator tiles shrink with the cosine of the latitude. A zoom 16 tile is about 432 m wide at
// 45 degrees, 209 m at 70 and 106 m at 80. One step coarser at 70 gives 418 m and two steps at 80
// give 425 m, so the width stays much the same.
TEST_F(WorldScreen, TheMapChoosesCoarserTilesTowardsThePoles) {
    const auto keys = [&](double latitude) {
        const GeoCoords place(latitude, 10);
        return WorldMapClient().ConvertToZoomedTileList(place.tilesInRangeMeters(300, 16));
    };
    const auto zooms = [](const WorldMapClient::TileSet& set) {
        std::set<int> found;
        for (const maps::TileId& id : set)
            found.insert(id.zoom);
        return found;
    };
    EXPECT_THAT(zooms(keys(45)), ElementsAre(16));
    // Equal sizes mean that no tiles were merged.
    EXPECT_EQ(keys(45).size(), GeoCoords(45, 10).tilesInRangeMeters(300, 16).size());
    EXPECT_THAT(zooms(keys(70)), ElementsAre(15));
    // Several zoom 16 tiles share one parent, and the set keeps that parent once.
    EXPECT_LT(keys(70).size(), GeoCoords(70, 10).tilesInRangeMeters(300, 16).size());
    EXPECT_THAT(zooms(keys(80)), ElementsAre(14));

    // The longitude wraps at 180 degrees. A tile spans about 0.0055 degrees, so the box runs over
    // columns 65534 and 65535 and on to 0 and 1, instead of right round the globe.
    const auto across = WorldMapClient::TilesBetween({10, 179.99}, {10.01, -179.99}, 16);
    EXPECT_THAT(across, Each(Field(&maps::TileId::zoom, 16)));
    EXPECT_TRUE(std::ranges::any_of(across, [](const maps::TileId& id) { return id.x == 0; }));
    EXPECT_TRUE(std::ranges::any_of(across, [](const maps::TileId& id) { return id.x == (1 << 16) - 1; }));
}

} // namespace
} // namespace KorvelithGo
