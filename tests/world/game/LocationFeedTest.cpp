// The position feed's state machine, on a source whose fixes the test sets.
#include "game/world/LocationManager.h"
#include "protocol/messages/FConfig.h"
#include "service/Services.h"
#include "state/Options.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"
#include "util/SmartCoroutine.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using GpsState = LocationManager::GpsState;
using namespace testing;

class FakeSource final : public NativeLocationService {
public:
    void Start() override { ++starts; }
    void Stop() override {}
    LocationUpdate GetLocation() override {
        ++reads;
        return fix;
    }
    std::string GetGpsStatus() override { return access; }
    void OpenSettings() override {}

    LocationUpdate fix{.status = "NO_FIX"};
    std::string access = "OK";
    int starts = 0, reads = 0;
};

class LocationFeed : public support::SceneTest {
protected:
    LocationFeed() {
        Options::SetTestHost("http://127.0.0.1:1"); // the tracking of state changes reaches nobody
        UserProfile::config = New<FConfig>();
        UserProfile::config->desiredGpsAccuracy = 30;
        UserProfile::config->delayToDisableGameBecauseOfLowGPSAccuracy = 20;
        auto owned = std::make_unique<FakeSource>();
        source = owned.get();
        feed.UseService(std::move(owned));
        feed.onOriginSet.AddListener(Bind(&feed, [this](const maps::Coordinates& at) { origins.push_back(at); }));
        feed.onLocationChanged.AddListener(Bind(&feed, [this](const maps::Coordinates& at) { moves.push_back(at); }));
        Services::Subscribe(Bind(&feed, [this](RequestStatus status) {
            if (status == RequestStatus::START) ++requests;
        }));
    }
    ~LocationFeed() override { UserProfile::config = nullptr; }

    void Fix(double latitude, double longitude, double accuracy = 10) {
        source->fix = {.time = clock->UtcMilliseconds(),
                       .latitude = latitude,
                       .longitude = longitude,
                       .accuracy = accuracy,
                       .status = "STARTED"};
    }

    GameObject& host = GameObject::Create("Feed", [](GameObject& root) {
        root.Add<SmartCoroutineInitializer>();
        root.Add<LocationManager>();
    });
    LocationManager& feed = host.Get<LocationManager>();
    FakeSource* source = nullptr;
    std::vector<maps::Coordinates> origins, moves;
    int requests = 0;
};

TEST_F(LocationFeed, TheFirstFixSetsTheOriginAtItsTileWithTheZoomOfItsLatitude) {
    struct Case {
        double latitude;
        int zoom;
    };
    for (const Case& c : {Case{45, 16}, Case{65, 15}, Case{80, 14}}) {
        EXPECT_EQ(LocationManager::GetZoomLevel({c.latitude, 6}), c.zoom) << c.latitude;
    }
    feed.StartService();
    Fix(65.01, 25.47);
    RunSeconds(1);
    ASSERT_THAT(origins, SizeIs(1));
    EXPECT_DOUBLE_EQ(origins[0].latitude, 65.01); // the fix itself
    const maps::Coordinates centre = maps::Coordinates{65.01, 25.47}.TileCenter(15);
    EXPECT_NEAR(feed.startLocation->latitude, centre.latitude, 1e-9);
    EXPECT_TRUE(feed.isOriginSet);
    EXPECT_EQ(feed.GetGpsState(), GpsState::OK);
}

TEST_F(LocationFeed, AnUnchangedFixRaisesNothingAndABadOneNeverMovesThePlayer) {
    Fix(50.7763, 6.0836);
    feed.StartService(); // its first tick comes at once
    RunSeconds(0.6);
    EXPECT_THAT(moves, SizeIs(1)); // the first previous position has no fix time, so the second tick differs
    moves.clear();
    RunSeconds(1);
    EXPECT_THAT(moves, IsEmpty()); // the same fix, tick after tick
    Fix(50.7764, 6.0836, 50);      // worse than the 30 m wanted
    RunSeconds(1);
    EXPECT_EQ(feed.GetGpsState(), GpsState::GPS_LOW_ACCURACY_SILENT);
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_DOUBLE_EQ(feed.currentLocation->latitude, 50.7763);
    RunSeconds(20); // the grace period after the last good tick
    EXPECT_EQ(feed.GetGpsState(), GpsState::GPS_LOW_ACCURACY);
    Fix(50.7765, 6.0836);
    RunSeconds(0.5);
    EXPECT_EQ(feed.GetGpsState(), GpsState::OK);
    ASSERT_THAT(moves, SizeIs(1));
    EXPECT_DOUBLE_EQ(moves[0].latitude, 50.7765);
}

TEST_F(LocationFeed, TheAccessStatusComesFirstAndALostSignalIsSilentForAWhile) {
    feed.StartService();
    Fix(50.7763, 6.0836);
    RunSeconds(1);
    source->access = "off";
    RunSeconds(3);
    Fix(50.78, 6.09);
    RunSeconds(1);
    EXPECT_EQ(feed.GetGpsState(), GpsState::GPS_DISABLED);
    EXPECT_DOUBLE_EQ(feed.currentLocation->latitude, 50.7763);
    const size_t movesBefore = moves.size();

    source->access = "OK";
    source->fix.status = "NO_FIX";
    RunSeconds(3.5);
    EXPECT_EQ(feed.GetGpsState(), GpsState::GPS_NO_SIGNAL_SILENT);
    RunSeconds(20);
    EXPECT_EQ(feed.GetGpsState(), GpsState::GPS_NO_SIGNAL);
    source->fix.status = "PERMANENTLY_DENIED";
    RunSeconds(0.5);
    EXPECT_EQ(feed.GetGpsState(), GpsState::GPS_DENIED);
    EXPECT_DOUBLE_EQ(feed.currentLocation->latitude, 50.7763);
    EXPECT_EQ(moves.size(), movesBefore);
}

TEST_F(LocationFeed, OneTickForTheProcessAndNoWorldToAskWithout) {
    feed.StartService();
    feed.StartService(); // a second map, after a session reset
    RunSeconds(2.05);
    // Ticks at 0, 0.5, 1, 1.5 and 2 s, each reading once: a second tick would double that.
    EXPECT_EQ(source->reads, 5);
    // Without a world screen, a tick that has no position asks the server nothing, and the feed goes on.
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(feed.GetGpsState(), GpsState::GPS_NO_SIGNAL_SILENT);
    feed.InitializeService(); // keeps the source there is
    EXPECT_EQ(source->starts, 1);
}

} // namespace
} // namespace KorvelithGo
