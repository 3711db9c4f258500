/*
 * Steers an orbit camera with simulated touches and checks where it stands, what it shows and what
 * it ignores. A walker is the target, and each gesture is fed finger by finger through the input,
 * one frame at a time. The gesture then has a second to settle before the results are read.
 */
#include "map/OrbitCamera.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "tests/support/SceneTest.h"

namespace maps {
namespace {

using namespace engine;

struct Walker : Tracked, IPositionController {
    bool IsActive() const override { return true; }
    Vec3 GetCurrentPosition() const override { return position; }
    Vec3 position{100, 0, 200};
};

class Orbit : public support::SceneTest {
protected:
    Orbit() {
        orbit.Follow(*walker);
        RunFrames();
    }

    /// Moves the fingers from their first points to their second, then rests and lifts them.
    void Swipe(std::vector<std::pair<Vec2, Vec2>> fingers) {
        // The fingers reach their second points at frame 10, stay down through frame 30 and are
        // lifted at 31.
        for (int frame = 0; frame <= 31; ++frame) {
            // Numbering restarts at 0 each frame, so a finger keeps its number throughout the
            // gesture.
            for (int finger = 0; const auto& [from, to] : fingers)
                Input::FeedTouch(finger++, Lerp(from, to, float(frame) / 10), frame < 31);
            RunFrames();
        }
        RunSeconds(1);
    }

    GameObject& object = GameObject::Create("Camera");
    Camera& camera = object.Add<Camera>();
    OrbitCamera& orbit = object.Add<OrbitCamera>();
    // Held by pointer so that a test can destroy the target while the camera follows it.
    std::unique_ptr<Walker> walker = std::make_unique<Walker>();
};

TEST_F(Orbit, FollowsItsTargetUnlessHeldBack) {
    const Vec3 start = object.Pose().Position(), step{5, 0, 5};
    EXPECT_NEAR(camera.WorldToViewport(walker->position).x, 0.5, 1e-4);
    walker->position += step;

    orbit.orbitEnabled = false;
    RunFrames();
    orbit.orbitEnabled = true;
    orbit.mayUpdate = [] { return false; };
    RunFrames();
    EXPECT_EQ(object.Pose().Position(), start);
    EXPECT_EQ(orbit.CurrentPosition(), start + step) << "a flight returns to where the figure is now";

    orbit.mayUpdate = nullptr;
    RunFrames();
    // Without a target the camera stays where it last was.
    walker.reset();
    RunFrames();
    EXPECT_EQ(object.Pose().Position(), start + step);
}

TEST_F(Orbit, TheGroundFollowsADragButNotATapOrOneOnTheInterface) {
    // A shift of 10 pixels still counts as a tap.
    Swipe({{{500, 300}, {510, 300}}});
    PointerRouter::Get().SetInterface(
        [&](Vec2 at) { return at.y < 200 ? std::vector{&object} : std::vector<GameObject*>(); });
    // Starts at y = 100, on the interface, so the whole drag is ignored although it ends outside.
    Swipe({{{100, 100}, {900, 600}}});
    EXPECT_EQ(orbit.Heading(), 0);

    for (const float y : {300.0f, 1300.0f}) {
        // The ground point under the finger; after a drag of 200 to the right it must appear
        // clearly right of 540.
        const Vec3 ground = camera.ScreenRay({540, y}).HitPlane({}, axis::up).value();
        Swipe({{{540, y}, {740, y}}});
        EXPECT_GT(camera.WorldToScreen(ground).x, 600) << y;
    }
}

TEST_F(Orbit, APinchZoomsWithinTheLimits) {
    const OrbitSettings limits;
    // The gap grows from 80 to 880 pixels, which zooms in to the nearest limit.
    Swipe({{{500, 900}, {100, 900}}, {{580, 900}, {980, 900}}});
    EXPECT_NEAR(orbit.Distance(), limits.distanceMin, 0.01);
    EXPECT_NEAR(object.Pose().Position().y, limits.heightMinLimit, 0.01);
    // The fingers meet, so the gap ends at exactly zero, and the height must still stop at its
    // limit.
    Swipe({{{100, 900}, {540, 900}}, {{980, 900}, {540, 900}}});
    EXPECT_NEAR(object.Pose().Position().y, limits.heightMaxLimit, 0.01);
    EXPECT_EQ(orbit.Heading(), 0);
}

} // namespace
} // namespace maps
