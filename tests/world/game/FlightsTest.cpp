// The camera's flights, and what stays switched on or off when one is cut short.
#include "engine/render/Camera.h"
#include "game/world/CameraControl.h"
#include "game/world/CameraEx.h"
#include "game/world/ControllerEnvtMats.h"
#include "game/world/WorldMapClient.h"
#include "game/world/ZoomToComponent.h"
#include "map/OrbitCamera.h"
#include "protocol/messages/FConfig.h"
#include "tests/world/game/WorldStage.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using namespace testing;

// Camera flights are started on a hand-built camera rig and followed to their end or to an
// interruption. Two flags tell the state: GameContext::CameraMoving is true during a flight, and
// orbitEnabled is false from its start until the camera is handed back. An interrupted flight must
// restore both, whether its target or the camera itself goes away. The remaining tests check plain
// arithmetic and how WorldMapClient picks a visibility radius from the frame rate.
class Flights : public WorldStage {
protected:
    Flights() {
        camera.SetTag("MainCamera");
        camera.Add<Camera>();
        auto& orbit = camera.Add<maps::OrbitCamera>();
        auto& control = camera.Add<CameraControl>();
        control.goOrbit = orbit;
        control.zoomTo = camera.Add<ZoomToComponent>();
        // The zoom test passes this place and the stop's to ZoomGoal as literals, so they must be
        // changed together.
        camera.Pose().SetPosition({0, 100, -100});
        stop.Pose().SetPosition({40, 0, 40});
    }

    maps::OrbitCamera& Orbit() { return camera.Get<maps::OrbitCamera>(); }

    GameObject& camera = GameObject::Create("Camera");
    GameObject& stop = GameObject::Create("STOP:s");
    GameObject& stop2 = GameObject::Create("STOP:u");
    WorldContext& world = MakeWorld([](GameObject& root, WorldContext& made) {
        auto& buildings = root.AddChild("Buildings").Add<BuildingController>();
        made.buildingController = buildings;
    });
};

TEST_F(Flights, AZoomEndsExactlyOnItsGoalAndAnExitGivesTheOrbitBack) {
    CameraControl::Main()->ZoomTo(stop, {0, 39, 30});
    RunFrames(1);
    EXPECT_TRUE(GameContext::CameraMoving);
    EXPECT_FALSE(Orbit().orbitEnabled);
    RunSeconds(0.7);
    const auto [goal, rotation] = ZoomToComponent::ZoomGoal({0, 100, -100}, {40, 0, 40}, {0, 39, 30});
    EXPECT_NEAR(glm::distance(camera.Pose().Position(), goal), 0, 1e-4);
    EXPECT_FALSE(GameContext::CameraMoving);
    EXPECT_FALSE(Orbit().orbitEnabled); // zoomed, until someone exits
    CameraControl::Main()->ExitZoom();
    RunSeconds(0.7);
    EXPECT_TRUE(Orbit().orbitEnabled);

    // A target straight below goes straight up by the offset's height.
    const auto [above, look] = ZoomToComponent::ZoomGoal({5, 80, 5}, {5, 0, 5}, {0, 39, 30});
    // Camera and target share x and z, so there is no sideways direction to apply the 30 along;
    // the goal is 0 + 39 above the target.
    EXPECT_NEAR(glm::distance(above, Vec3(5, 39, 5)), 0, 1e-5);
}

TEST_F(Flights, APickModeWhoseStopGoesMidFlightEndsItselfAndRestoresTheCamera) {
    BuildingController& buildings = *world.buildingController;
    int reached = 0;
    buildings.onPickModeReached.AddListener([&](GameObject&, engine::Action) { ++reached; });
    buildings.StartRoutine(buildings.EnterPickMode(stop));
    RunFrames(5);
    EXPECT_TRUE(buildings.currentPickModeBuilding);
    buildings.StartRoutine(buildings.EnterPickMode(stop)); // one stop at a time
    stop.Destroy();
    RunSeconds(2);
    EXPECT_FALSE(buildings.currentPickModeBuilding);
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(Orbit().orbitEnabled);
    EXPECT_FALSE(GameContext::CameraMoving);

    // A stop flies from a routine of its own, which ends when the lost signal hides it.
    GameObject& other = GameObject::Create("STOP:t");
    auto& host = other.Add<ElementalTowerData>();
    // Hosted by the object it flies to, the routine ends when that object is hidden, so restoring
    // the camera cannot depend on the routine reaching its last step.
    host.StartRoutine(buildings.EnterPickMode(other));
    RunFrames(5);
    EXPECT_TRUE(buildings.currentPickModeBuilding);
    other.SetActive(false);
    RunSeconds(2);
    EXPECT_FALSE(buildings.currentPickModeBuilding);
    EXPECT_TRUE(Orbit().orbitEnabled);
    EXPECT_FALSE(GameContext::CameraMoving);
    // Neither interrupted flight raised the count, so the 1 below comes from this flight alone.
    buildings.StartRoutine(buildings.EnterPickMode(stop2));
    RunSeconds(1);
    EXPECT_EQ(reached, 1); // and the next pick works
}

TEST_F(Flights, AFlightCutShortByAHiddenScreenTurnsTheOrbitBackOn) {
    CameraControl::Main()->ShowBuilding(stop, nullptr);
    RunFrames(5);
    EXPECT_TRUE(GameContext::CameraMoving);
    // The camera object carries the control, the zoom and the orbit, so hiding it hits all three
    // in mid-flight.
    camera.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(GameContext::CameraMoving);
    EXPECT_TRUE(Orbit().orbitEnabled);
}

TEST(WorldArithmetic, GroundRaysCameraHeightsAndFrameRates) {
    EXPECT_NEAR(
        glm::distance(CameraEx::RaycastRayOnGround({{0, 10, 0}, glm::normalize(Vec3(1, -1, 0))}), Vec3(10, 0, 0)), 0,
        1e-4);
    // A level ray never meets the ground, and solving for the crossing would divide by a zero y,
    // so the origin itself comes back.
    EXPECT_EQ(CameraEx::RaycastRayOnGround({{3, 10, 4}, {1, 0, 0}}), Vec3(3, 10, 4)); // along the ground
    EXPECT_NEAR(CameraEx::RaycastRayOnGround({{0, 10, 0}, {0, 1, 0}}).y, 0, 1e-5);    // behind the origin

    struct Case {
        float height, fresnel, fade;
    };
    // The values stay the same below 33.13028 and above 147.8271. At 90.47869, halfway between,
    // they are the means: (7 + 0.7) / 2 = 3.85 and (0.2 + 0.15) / 2 = 0.175.
    for (const Case& c : {Case{10, 7, 0.2f}, Case{33.13028f, 7, 0.2f}, Case{90.47869f, 3.85f, 0.175f},
                          Case{147.8271f, 0.7f, 0.15f}, Case{500, 0.7f, 0.15f}}) {
        const auto [fresnel, fade] = ControllerEnvtMats::FresnelAndFade(c.height);
        EXPECT_NEAR(fresnel, c.fresnel, 1e-4) << c.height;
        EXPECT_NEAR(fade, c.fade, 1e-5) << c.height;
    }
}

TEST_F(Flights, SlowFramesWithoutVisibilityLevelsMeasureNothing) {
    UserProfile::config->minFPS = 30;
    UserProfile::config->minFPSMeasureDurationSec = 1;
    GameObject& map = GameObject::Create("Map");
    auto& client = map.Add<WorldMapClient>();
    client.OnLocationUpdated({50.7763, 6.0836});
    RunSeconds(3);
    client.OnLocationUpdated({50.7764, 6.0836});
    EXPECT_EQ(client.distanceLevel, 0);
    EXPECT_EQ(client.buildingsVisibilityRadius, 0); // nothing was measured
    UserProfile::config->buildingsVisibilityDistanceLevels = {300, 150};
    RunSeconds(3);
    client.OnLocationUpdated({50.7765, 6.0836});
    // Level 0 is also what an unmeasured client reports, so only the radius tells the cases apart:
    // 0 when nothing was measured, and 300, the first level, when frames were fast enough.
    EXPECT_EQ(client.distanceLevel, 0); // 60 frames a second is fast enough
    EXPECT_EQ(client.buildingsVisibilityRadius, 300);
}

} // namespace
} // namespace KorvelithGo
