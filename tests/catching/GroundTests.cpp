#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchCreatureController.h"
#include "game/catching/Catching.h"
#include "shell/resources/Prefabs.h"
#include "tests/shell/ShellTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

class Ground : public ShellTest {
protected:
    Ground() { RegisterCatching(); }

    /// Lets a body the shape of the ball fall in the scene's world from where a caught ball starts its fall, until it
    /// is as low as the shake waits for, and two seconds more.
    float HeightAfterAFall(GameObject& scene) {
        const CatchBall& shape = *scene.FindInChildren<CatchBall>(Search::IncludeInactive);
        GameObject& ball = scene.Find("World")->AddChild("Falling");
        ball.SetLayer(shape.Object().GetLayer());
        auto& body = ball.Add<RigidBody>();
        body.useGravity = true;
        const auto& collider = shape.Object().Get<SphereCollider>();
        auto& sphere = ball.Add<SphereCollider>();
        sphere.radius = collider.radius;
        sphere.center = collider.center;
        ball.Pose().SetPosition({0.8f, 4, 2.4f});
        Physics::Get().gravity = {0, -15, 0};
        for (int frame = 0; frame < 600 && ball.Pose().Position().y > 0.3f; ++frame)
            RunFrames(1);
        RunSeconds(2); // the picture draws closer meanwhile
        return ball.Pose().Position().y;
    }
};

// A caught ball comes down on the lawn and lies there while the picture draws closer, rather than falling out of sight
// with only its shadow left; the ground is there only for that fall, so that it never touches a ball in the hand.
TEST_F(Ground, TheLawnHoldsUpACaughtBallAndOnlyWhileItFalls) {
    GameObject& scene = Prefabs::screens[ClientScreen::GOTCHA].Instantiate();
    const auto& controller = scene.Get<CatchCreatureController>();
    ASSERT_TRUE(controller.ballGround);
    EXPECT_FALSE(controller.ballGround->IsActiveSelf()) << "off while the ball is in the hand";
    controller.ballGround->SetActive(true); // as the fall begins
    EXPECT_NEAR(HeightAfterAFall(scene), 0, 0.05f);
}

} // namespace
} // namespace KorvelithGo
