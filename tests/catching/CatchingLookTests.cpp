#include "engine/render/Camera.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchingScenery.h"
#include "protocol/messages/FConfig.h"
#include "state/UserProfile.h"
#include "tests/support/RenderTest.h"

namespace KorvelithGo {
namespace {

class CatchingLook : public support::RenderTest {
protected:
    CatchingLook() { UserProfile::config = New<FConfig>(); }
};

// Where the camera stands as the creature breaks free, the hand lies below the ground, and the next ball is there.
TEST_F(CatchingLook, TheBallInTheHandShowsThoughTheGroundLiesOverIt) {
    Camera& camera = scenery::AddCamera(GameObject::Create("Camera"));
    camera.Pose().SetPosition({0, 1, 0.4f});
    camera.Pose().LookAt({0, 0.45f, 3.2f});
    GameObject& world = GameObject::Create("World");
    scenery::AddEnvironment(world, camera);
    CatchBall& ball = scenery::AddBall(world);
    ball.SetBallType(ItemType::MAGIC_BALL_SIMPLE);
    RunFrames(2);
    ASSERT_LT(ball.Pose().Position().y, -0.2f);
    const Vec2 middle(camera.WorldToScreen(ball.Pose().Position() + Vec3(0, 0.12f, 0)));

    const Color shown = support::Probe(Shoot("catching/ball-below-ground"), middle);
    ball.SetActive(false);
    const Color bare = support::Probe(Shoot(), middle);
    EXPECT_THAT(shown, testing::Not(support::IsColor(bare, 0.1f)));
}

} // namespace
} // namespace KorvelithGo
