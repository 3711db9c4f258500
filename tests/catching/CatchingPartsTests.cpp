/*
 * Runs the parts of the catching scene against each other in a small world: the creature's attack
 * and its ring, the thrown ball and what it strikes, the following camera, the ball's shadow and
 * the result popup. The throwing tests share one path: the ball is initialised and reset, a finger
 * is fed in one step per frame, and the outcome arrives over the event bus as a HitInfo. Since
 * physics, animation and delayed announcements need time to pass, the tests step frames or seconds
 * before they look.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/catching/ActResultInfoComponent.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchingScenery.h"
#include "game/catching/CreatureBehavior.h"
#include "game/catching/GotchaShadowProjector.h"
#include "game/catching/LookAtTarget.h"
#include "game/catching/SightComponent.h"
#include "protocol/messages/FCatchingConfig.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FConfig.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"
#include "util/SmartCoroutine.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

class CatchingParts : public support::SceneTest {
protected:
    CatchingParts() {
        // Each test gets a fresh config, so the velocity factors that some of them set do not
        // carry over to the next.
        UserProfile::config = New<FConfig>();
        UserProfile::config->actionInfoShowDuration = 1.2f;
        UserProfile::config->maxAngularVelocity = 37;
        SmartCoroutine::Setup(&GameObject::Create("Host").Add<Host>());
    }

    // An empty component, there only to give SmartCoroutine something in the scene to be set up
    // with.
    struct Host final : Component {};

    /// A creature that always attacks, with an attack of two seconds, and its catch record.
    GameObject& Attacker() {
        auto record = New<FCatchingCreature>();
        record->catching = New<FCatchingConfig>();
        record->catching->chanceToAttack = 1;
        // Longer than the two seconds or so that the tests with this creature run, so the cooldown
        // does not run out within them.
        record->catching->moveCheckCooldownSeconds = 30;
        // The states are added in the child's setup callback, so the animator is complete before
        // CreatureBehavior is added and initialised.
        GameObject& model = container.AddChild("Model", [](GameObject& root) {
            auto& animator = root.Add<Animator>();
            animator.AddState({.name = "Idle"});
            animator.AddState({.name = "Attack",
                               .clips = {std::make_shared<AnimationClip>(AnimationClip{.name = "Attack", .length = 2})},
                               .next = "Idle"});
            animator.AddTransition({.to = "Attack", .parameter = "Attack"});
        });
        model.Add<CreatureBehavior>().Init(record, [this] { ++attacks; });
        return model;
    }

    // Member initialisers run after the base class is built and before the constructor's body, so
    // the container exists before the config is set.
    GameObject& container = GameObject::Create("Container");
    int attacks = 0;
};

TEST_F(CatchingParts, AnAttackBeforeTheRingIsThereGoesOnWithoutIt) {
    Attacker();
    // The attack clip lasts two seconds, so the callback is expected while the attack is still
    // playing.
    RunSeconds(1.2);
    EXPECT_EQ(attacks, 1);
}

TEST_F(CatchingParts, HidingTheCreatureMidAttackLeavesTheRingVisibleAgain) {
    GameObject& model = Attacker();
    // The ring comes after the creature has been initialised, so the creature has to find it
    // later, by the time it attacks.
    auto& sight = container.AddChild("Ring").Add<SightComponent>();
    RunSeconds(1.5);
    ASSERT_TRUE(sight.Attacking);
    model.SetActive(false);
    // Checked with no frame in between: hiding the creature must release the ring at once, not in
    // a later update.
    EXPECT_FALSE(sight.Attacking);
    model.SetActive(true);
    RunSeconds(0.5);
    EXPECT_FALSE(sight.Attacking) << "no attack before the next think step";
}

TEST_F(CatchingParts, ALateMissOfADestroyedBallIsNeverAnnounced) {
    int outcomes = 0;
    const auto heard = [&](const HitInfo&) { ++outcomes; };
    EventBus::GOTCHA_CREATURE_HIT.Subscribe(heard);
    UserProfile::config->yVelocityFactor = UserProfile::config->xVelocityFactor = 0.022f;
    Camera& camera = scenery::AddCamera(GameObject::Create("Camera"));
    camera.Pose().SetPosition({0, 1.3f, -1.6f});
    auto& ground = GameObject::Create("Ground").Add<BoxCollider>();
    // One unit thick and centred at -0.5, so its top lies at height 0.
    ground.size = {60, 1, 60};
    ground.center = {0, -0.5f, 0};
    container.Pose().SetPosition({0, 0, 3.2f});
    auto catching = New<FCatchingConfig>();
    catching->flyTime = 0.7f;
    catching->maxHeight = 2.2f;
    // A flick upwards from the ball in hand; the ball flies to the empty container and lands on the ground.
    const auto throwAtTheGround = [&](GameObject& world) {
        CatchBall& ball = scenery::AddBall(world);
        ball.Init(ItemType::MAGIC_BALL_SIMPLE, catching, container, nullptr, nullptr);
        ball.Reset(false);
        RunFrames(2);
        // The ball's position is at its underside, as it rests on the ground at height 0; 0.12
        // higher is its middle, where the finger takes hold.
        const Vec2 start(camera.WorldToScreen(ball.Pose().Position() + Vec3(0, 0.12f, 0)));
        Input::FeedTouch(0, start, true);
        RunFrames(1);
        // Six moves of 110 pixels, each with its own frame, make a swipe of 660 pixels spread over
        // time. The finger lifts where the last move ended, so the release adds no movement.
        for (int step = 1; step <= 6; ++step) {
            Input::FeedTouch(0, start + Vec2(0, 110 * step), true);
            RunFrames(1);
        }
        Input::FeedTouch(0, start + Vec2(0, 660), false);
        RunFrames(1);
        // Returned rather than asserted here, because a fatal assertion works only in a function
        // that returns void.
        return ball.IsThrown();
    };
    GameObject& kept = GameObject::Create("Kept");
    // The kept ball is the control: it shows that this throw does announce a miss within four
    // seconds, so silence after the second throw means something.
    ASSERT_TRUE(throwAtTheGround(kept));
    RunSeconds(4);
    const int whenKept = outcomes;
    EXPECT_EQ(whenKept, 1);
    kept.Destroy();
    GameObject& left = GameObject::Create("Left");
    ASSERT_TRUE(throwAtTheGround(left));
    // Shorter than the flyTime of 0.7 s.
    RunSeconds(0.5);
    left.Destroy(); // leaving the scene, before the miss is told
    RunSeconds(4);
    EXPECT_EQ(outcomes, whenKept);
    // The handler refers to a local counter, so it must leave the shared bus before the test ends.
    EventBus::GOTCHA_CREATURE_HIT.Unsubscribe(heard);
}

// A ground that held the ball in the hand too would rub the spin off a circling swipe (the journey "spin").
TEST_F(CatchingParts, TheGroundHoldsAThrownBallThoughTheFingerDrewItIntoTheGround) {
    UserProfile::config->yVelocityFactor = UserProfile::config->xVelocityFactor = 0.022f;
    Camera& camera = scenery::AddCamera(GameObject::Create("Camera"));
    camera.Pose().SetPosition({0, 1.6f, -1.6f});
    camera.Pose().LookAt({0, 0.45f, 3.2f});
    container.Pose().SetPosition({0, 0, 3.2f});
    auto catching = New<FCatchingConfig>();
    catching->flyTime = 0.7f;
    catching->maxHeight = 2.2f;
    GameObject& world = GameObject::Create("World");
    CatchBall& ball = scenery::AddBall(world);
    scenery::AddFloor(world, ball);
    ball.Init(ItemType::MAGIC_BALL_SIMPLE, catching, container, nullptr, nullptr);
    ball.Reset(false);
    RunFrames(2);

    // Down until the ball dips into the ground, as the lowest turn of a circling swipe may take it.
    const Vec2 held(camera.WorldToScreen(ball.Pose().Position() + Vec3(0, 0.12f, 0)));
    Input::FeedTouch(0, held, true);
    RunFrames(1);
    Vec2 low = held;
    // The second condition ends the loop at the lower edge of the screen if the ball never dips
    // far enough; the assertion after it then fails instead of the test hanging.
    while (ball.Pose().Position().y > -0.06f && low.y > 0) {
        low.y -= 10;
        Input::FeedTouch(0, low, true);
        RunFrames(1);
    }
    ASSERT_LT(ball.Pose().Position().y, -0.06f);

    // A flick from there: the ball rises through the ground, which ends nothing, and its flight ends on it.
    int outcomes = 0;
    // Listening starts only now, with the ball already in the ground, so what is counted belongs
    // to the flick and the flight.
    const auto heard = [&](const HitInfo&) { ++outcomes; };
    EventBus::GOTCHA_CREATURE_HIT.Subscribe(heard);
    for (int step = 1; step <= 6; ++step) {
        Input::FeedTouch(0, low + Vec2(0, 110 * step), true);
        RunFrames(1);
    }
    Input::FeedTouch(0, low + Vec2(0, 660), false);
    RunFrames(1);
    ASSERT_TRUE(ball.IsThrown());
    // With a flight of about 0.7 s and 1.1 s of delay, the miss is due near 1.8 s: after this
    // first look, and well before the second one at 3 s.
    RunSeconds(1.5);
    EXPECT_EQ(outcomes, 0) << "the miss is told 1.1 s after the landing";
    RunSeconds(1.5);
    EXPECT_EQ(outcomes, 1);
    EXPECT_NEAR(ball.Pose().Position().y, 0, 0.05f) << "at rest on the ground";
    EventBus::GOTCHA_CREATURE_HIT.Unsubscribe(heard);
}

// After a break-free the camera stands so close to the creature that the hand lies in it (the journey
// "flick-at-once"): a ball drawn through the creature and flicked from there strikes it at once.
TEST_F(CatchingParts, ABallThrownFromInsideTheCreatureStrikesIt) {
    UserProfile::config->yVelocityFactor = UserProfile::config->xVelocityFactor = 0.022f;
    Camera& camera = scenery::AddCamera(GameObject::Create("Camera"));
    camera.Pose().SetPosition({0, 1, 0.4f});
    camera.Pose().LookAt({0, 1, 3.2f});
    container.Pose().SetPosition({0, 0, 3.2f});
    auto record = New<FCatchingCreature>();
    record->catching = New<FCatchingConfig>();
    record->catching->flyTime = 0.7f;
    record->catching->maxHeight = 2.2f;
    record->catching->moveCheckCooldownSeconds = 30;
    GameObject& model = container.AddChild("Model");
    model.SetTag("Creature");
    model.Add<CreatureBehavior>().Init(record, nullptr);
    container.AddChild("Ring").Add<SightComponent>();
    CatchBall& ball = scenery::AddBall(GameObject::Create("World"));
    ball.Init(ItemType::MAGIC_BALL_SIMPLE, record->catching, container, nullptr, nullptr);
    ball.Reset(false);
    RunFrames(2);
    // A body round the hand and the whole way that the finger draws the ball.
    auto& body = model.Add<BoxCollider>();
    // The centre is given in the model's own space, hence PointToLocal. Around the ball in hand
    // the box reaches 1 to either side, from 0.5 below to 3.5 above, and from 0.3 in front of its
    // near side to 0.7 beyond, so the swipe starts and stays inside it.
    body.size = {2, 4, 1};
    body.center = model.Pose().PointToLocal(ball.Pose().Position()) + Vec3(0, 1.5f, 0.2f);

    // Whole outcomes are kept rather than a count, because a miss is announced on the same event
    // and only the hit flag tells them apart.
    std::vector<HitInfo> outcomes;
    const auto heard = [&](const HitInfo& outcome) { outcomes.push_back(outcome); };
    EventBus::GOTCHA_CREATURE_HIT.Subscribe(heard);
    const Vec2 held(camera.WorldToScreen(ball.Pose().Position() + Vec3(0, 0.12f, 0)));
    Input::FeedTouch(0, held, true);
    RunFrames(1);
    for (int step = 1; step <= 6; ++step) {
        Input::FeedTouch(0, held + Vec2(0, 110 * step), true);
        RunFrames(1);
    }
    Input::FeedTouch(0, held + Vec2(0, 660), false);
    RunFrames(1);
    ASSERT_TRUE(ball.IsThrown());
    // Far less than the flight would take, so an outcome by now can only come from the body the
    // ball started in.
    RunFrames(3);
    ASSERT_EQ(outcomes.size(), 1u) << "struck in the first physics step of its flight";
    EXPECT_TRUE(outcomes.front().hit);
    EventBus::GOTCHA_CREATURE_HIT.Unsubscribe(heard);
}

TEST_F(CatchingParts, ACameraThatFollowsTheFallingBallHoldsItInTheMiddleOfThePicture) {
    Camera& camera = scenery::AddCamera(GameObject::Create("Camera"));
    camera.Pose().SetPosition({0, 3, -0.5f});
    // Shown gliding between the physics steps, as the thrown ball is.
    GameObject& ball = GameObject::Create("Ball");
    ball.Pose().SetPosition({1.5f, 4, 2});
    ball.Add<SphereCollider>().radius = 0.12f;
    auto& body = ball.Add<RigidBody>();
    body.continuous = true;
    camera.Object().Add<LookAtTarget>().target = &ball;
    // From height 4 to 0.3 the fall takes about 0.7 s and ends at some 10.5 units a second. An aim
    // only a hundredth of a second old would then be 0.1 units off and show as a shift from the
    // middle.
    Physics::Get().gravity = {0, -15, 0};
    // The frame limit ends the loop if the ball never falls; the check after it makes sure that
    // the ball did come down.
    for (int frame = 0; frame < 60 && ball.Pose().Position().y > 0.3f; ++frame) {
        RunFrames(1);
        const Vec3 seen = camera.WorldToViewport(ball.Pose().Position());
        ASSERT_NEAR(seen.x, 0.5f, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(seen.y, 0.5f, 1e-3f) << "frame " << frame;
    }
    EXPECT_LE(ball.Pose().Position().y, 0.3f);
}

TEST_F(CatchingParts, TheBallsShadowLiesOnTheGroundUnderItAndGrowsWithItsModelWhileTheBallShows) {
    scenery::AddCamera(GameObject::Create("Camera")).Pose().SetPosition({0, 1.3f, -1.6f});
    CatchBall& ball = scenery::AddBall(GameObject::Create("World"));
    ball.SetBallType(ItemType::MAGIC_BALL_NORMAL);
    GameObject& shadow = *ball.Object().Find("Shadow");
    RunFrames(1);
    EXPECT_FALSE(shadow.Get<BlobShadow>().IsEnabled()) << "hidden until the ball first plays";
    ball.PlayBallAnim("Zero");
    // Only the model shrinks, not the ball itself, so the shadow's scale of 0.5 below must have
    // been taken from the model.
    ball.normal->Pose().SetLocalScale(0.5f);
    RunFrames(1);
    EXPECT_TRUE(shadow.Get<BlobShadow>().IsEnabled());
    const Vec3 held = ball.Pose().Position(), under = shadow.Pose().Position();
    // Rules out a ball that is itself at height 0, where the shadow would lie on the ground merely
    // by sharing its position.
    ASSERT_GT(held.y, 0.2f) << "in the hand, in front of the camera";
    EXPECT_FLOAT_EQ(under.x, held.x);
    EXPECT_FLOAT_EQ(under.y, 0);
    EXPECT_FLOAT_EQ(under.z, held.z);
    EXPECT_FLOAT_EQ(shadow.Pose().LocalScale().x, 0.5f);
    ball.SetHidden(true);
    RunFrames(1);
    EXPECT_FALSE(shadow.Get<BlobShadow>().IsEnabled());
}

TEST_F(CatchingParts, APopupOfLowerPriorityWaitsForTheHigherOneToEnd) {
    // The label is made in the setup callback, so it is in place before the popup component is
    // added.
    GameObject& popup = GameObject::Create("Popup", [](GameObject& root) { root.AddChild("Label").Add<Text>(); });
    auto& info = popup.Add<ActResultInfoComponent>();
    const auto shown = [&] { return popup.Find("Label")->Get<Text>().GetText(); };
    info.ShowWithMiddlePriority("Great!");
    // Refused, not queued: when "Perfect!" ends, the popup goes inactive and "blocked" does not
    // follow.
    info.ShowWithLowPriority("blocked");
    EXPECT_EQ(shown(), "Great!");
    info.ShowWithHighPriority("Perfect!");
    EXPECT_EQ(shown(), "Perfect!");
    // Just past the 1.2 s that the fixture sets as the show duration.
    RunSeconds(1.3);
    EXPECT_FALSE(popup.IsActiveSelf());
    // The same low priority now gets through, so the end of a popup also gives up its hold on the
    // priority.
    info.ShowWithLowPriority("again");
    EXPECT_EQ(shown(), "again");
}

} // namespace
} // namespace KorvelithGo
