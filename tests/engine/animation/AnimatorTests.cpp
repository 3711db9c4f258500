/*
 * Plays small hand-made clips on a three-level object, Creature over Body over Arm, and checks
 * where the tracks have put things after a known time. A shared fixture registers the states Idle,
 * Attack and Sleep and gathers the names of raised clip events in a list. The tests then steer the
 * animator by trigger, switch, blend or a direct Play, let simulated time pass, and compare
 * positions, state names and events. Parameters take effect while frames run, so each change is
 * followed by a run before anything is checked.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Box.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Gives the track two keys, at 0 and at the given second. Y and z are zero in both, so the tests
// compare x alone.
AnimationTrack Slide(std::string target, float fromX, float toX, float seconds) {
    return {std::move(target), Channel::Position, {{0, {fromX, 0, 0, 0}}, {seconds, {toX, 0, 0, 0}}}};
}

AnimationClipPtr Clip(AnimationClip clip) {
    return std::make_shared<AnimationClip>(std::move(clip));
}

class AnimatorTest : public support::SceneTest {
protected:
    // The arm rests at x = 7, outside the 10 to 20 that Attack covers, so a test can tell the rest
    // pose from a pose set by that clip.
    AnimatorTest() {
        arm.Pose().SetLocalPosition({7, 0, 0});
        // Idle travels one unit in a one-second loop, so Body's x equals the fraction of the
        // current turn. Its event falls mid-turn, away from the seam of the loop.
        animator.AddState({"Idle", {Clip({"idle", 1, true, {Slide("Body", 0, 1, 1)}, {{0.5f, "step"}}})}});
        // The last argument names the state that follows once the clip has run out. The two events
        // sit on the very first and very last moment of the clip.
        animator.AddState({"Attack",
                           {Clip({"attack", 0.5f, false, {Slide("Arm", 10, 20, 0.5f)}, {{0, "begin"}, {0.5f, "end"}}})},
                           "Idle"});
        // Sleep names no follower, so it holds its last pose until something else moves the
        // animator on.
        animator.AddState({"Sleep", {Clip({"sleep", 0.2f, false, {Slide("Body", 0, -4, 0.2f)}})}});
        // With no fade, the arm shows Attack's own values from the start, which lets a test expect
        // an exact 15 halfway through.
        animator.AddTransition({.from = "Idle", .to = "Attack", .parameter = "Attack", .fadeSeconds = 0});
        animator.onClipEvent.AddListener([this](const std::string& name) { events.push_back(name); });
    }

    static float X(const GameObject& object) { return object.Pose().LocalPosition().x; }

    // These members are initialised in the order they are declared and each uses one above it, so
    // the order must stay. All are ready before the constructor's body adds states.
    GameObject& root = GameObject::Create("Creature");
    GameObject& body = root.AddChild("Body");
    GameObject& arm = body.AddChild("Arm");
    Animator& animator = root.Add<Animator>();
    std::vector<std::string> events;
};

TEST(AnimationTrack, SamplesBetweenAndBeyondItsKeys) {
    AnimationTrack track{"", Channel::Scale, {{1, Vec4(10)}, {3, Vec4(20)}}};
    // The keys are 10 at second 1 and 20 at second 3; times outside them give the nearest key. At
    // 1.5 a quarter of the way is done: linear gives 10 + 10 * 0.25 = 12.5, while smooth eases it
    // to 3 * 0.0625 - 2 * 0.015625 = 0.15625, hence 11.5625.
    const struct {
        Interpolation interpolation;
        float time, expected;
    } cases[] = {{Interpolation::Linear, 0, 10},
                 {Interpolation::Linear, 1.5f, 12.5f},
                 {Interpolation::Linear, 9, 20},
                 {Interpolation::Step, 2.9f, 10},
                 {Interpolation::Smooth, 1.5f, 11.5625f}};
    for (const auto& [interpolation, time, expected] : cases) {
        track.interpolation = interpolation;
        EXPECT_FLOAT_EQ(track.Sample(time).x, expected) << time;
    }
}

TEST_F(AnimatorTest, LoopsAndRaisesAnEventForEveryTurnEvenWithinOneFrame) {
    // Normalized time counts whole turns as well as the fraction. The events came at 0.5 and 1.5.
    RunSeconds(2.25);
    EXPECT_NEAR(animator.NormalizedTime(), 2.25, 1e-3);
    EXPECT_NEAR(X(body), 0.25, 1e-3);
    EXPECT_EQ(events.size(), 2u);

    // A frame lasts a sixtieth of a second, so at this speed it spans 3 seconds. Time goes from
    // 2.25 to 5.25 and passes 2.5, 3.5 and 4.5, which adds three events.
    animator.speed = 180;
    RunFrames();
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(AnimatorTest, ATriggerPlaysAStateThroughAndWhatItMovedGoesBackToRest) {
    animator.SetTrigger("Attack");
    RunSeconds(0.25);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_NEAR(X(arm), 15, 1e-3);

    // Now 0.55 seconds in, Attack has ended at 0.5 and Idle has taken over. No Idle track moves
    // the arm, so it is on its way from 20 back to its rest at 7.
    RunSeconds(0.3);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THAT(events, ElementsAre("begin", "end"));
    EXPECT_THAT(X(arm), testing::AllOf(testing::Gt(7), testing::Lt(20))) << "fading";
    RunSeconds(0.2);
    EXPECT_EQ(X(arm), 7);

    // Once the fade is over the animator must stop writing to the arm; if it kept restoring the
    // rest pose, this would jump back to 7.
    arm.Pose().SetLocalPosition({3, 0, 0});
    RunFrames(2);
    EXPECT_EQ(X(arm), 3) << "no clip moves it now, so it is the game's";
}

TEST_F(AnimatorTest, ATriggerStaysPendingUntilConsumedOrReset) {
    for (const bool reset : {false, true}) {
        // The sole transition on this trigger starts from Idle, so Sleep cannot consume it. The
        // second pass begins in Attack, where the first one ended, and Play leaves that state as
        // well.
        animator.Play("Sleep");
        animator.SetTrigger("Attack");
        RunSeconds(1);
        EXPECT_EQ(animator.CurrentState(), "Sleep");
        EXPECT_EQ(X(body), -4);

        if (reset) animator.ResetTrigger("Attack");
        animator.Play("Idle");
        RunFrames();
        EXPECT_EQ(animator.CurrentState(), reset ? "Idle" : "Attack");
    }
}

TEST_F(AnimatorTest, ASwitchLeadsToItsStateOnceAndBack) {
    // Without a from, the transition applies in whatever state the animator is.
    animator.AddTransition({.to = "Sleep", .parameter = "Tired", .whenBool = true});
    animator.AddTransition({.from = "Sleep", .to = "Idle", .parameter = "Tired", .whenBool = false});
    animator.SetBool("Tired", true);
    RunSeconds(1);
    EXPECT_EQ(animator.CurrentState(), "Sleep");
    // Tired is still true here, yet Sleep is not entered again each frame, or its time would stay
    // near 0. A clip that does not loop stops at 1, though a second is five times its length.
    EXPECT_EQ(animator.NormalizedTime(), 1);

    animator.SetBool("Tired", false);
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, BlendsClipsOfDifferentLengthsInStep) {
    animator.AddState({"Move",
                       {Clip({"walk", 2, true, {Slide("Body", 0, 2, 2), Slide("Arm", 9, 9, 2)}}),
                        Clip({"run", 1, true, {Slide("Body", 0, 10, 1)}})}});
    animator.Play("Move");
    animator.SetBlend(0.5f);
    // At blend 0.5 the shared length is the mean of 2 and 1 seconds, so 0.75 of 1.5 seconds is
    // half a turn for both clips. Body is then between walk's 1 and run's 5, at 3.
    RunSeconds(0.75);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-3);
    EXPECT_NEAR(X(body), 3, 1e-2);
    // Run has no track for the arm, so its half of the weight goes to the rest pose: (9 + 7) / 2 =
    // 8.
    EXPECT_NEAR(X(arm), 8, 1e-3) << "halfway to rest";
}

TEST_F(AnimatorTest, StandsStillWhileInactiveAndWakesAtItsStart) {
    animator.SetTrigger("Attack");
    RunSeconds(0.25);
    root.SetActive(false);
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("begin"));

    root.SetActive(true);
    // Waking starts over in the first state, without a fade: Body has moved for one frame at one
    // unit per second, and the arm is at rest at once.
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_NEAR(X(body), frameSeconds, 1e-4);
    EXPECT_EQ(X(arm), 7);
}

TEST_F(AnimatorTest, ListenersAndLostTargetsDoNoHarm) {
    // Replaces the playing state and destroys a target from inside the event that the state's own
    // clip is raising. The new clip also aims at Tail, which does not exist. The old clip's "end"
    // must not follow.
    animator.onClipEvent.AddListener([this](const std::string& name) {
        if (name != "begin") return;
        animator.AddState({"Attack", {Clip({"other", 1, false, {Slide("Arm", 0, 1, 1), Slide("Tail", 0, 1, 1)}})}});
        arm.Destroy();
    });
    animator.SetTrigger("Attack");
    RunSeconds(2);
    EXPECT_THAT(events, ElementsAre("begin"));
    EXPECT_FALSE(animator.FindClip("attack"));

    animator.Play("Dance");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::HasSubstr("Dance")));
}

TEST_F(AnimatorTest, MovesInterfaceElements) {
    auto& box = arm.Add<Box>();
    arm.SetActive(false);
    // Starts at zero and reaches the given value after one second, so the tests see a value on its
    // way at 0.75 and the final one at 1.
    const auto to = [](Channel channel, Vec4 end) { return AnimationTrack{"Arm", channel, {{0, Vec4(0)}, {1, end}}}; };
    animator.AddState(
        {"Show",
         {Clip({"show",
                1,
                false,
                {to(Channel::Active, Vec4(1)), to(Channel::Color, {1, 0, 0, 1}), to(Channel::Alpha, Vec4(0.5f)),
                 to(Channel::AnchoredPosition, {40, 80, 0, 0}), to(Channel::Euler, {0, 0, 360, 0})}})}});
    animator.Play("Show");
    RunSeconds(0.75);
    // Active is not rounded: at 0.75 the object is still off, and it turns on when the value
    // reaches 1. The other tracks move it in the meantime.
    EXPECT_FALSE(arm.IsActive());
    // The angles themselves are interpolated, 0.75 * 360 = 270. As rotations, 0 and 360 are the
    // same and nothing would turn.
    EXPECT_NEAR(arm.Pose().LocalEuler().z, 270, 0.1);

    RunSeconds(0.25);
    EXPECT_TRUE(arm.IsActive());
    EXPECT_EQ(box.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(box.Alpha(), 0.5f);
    EXPECT_EQ(box.Frame().AnchoredPosition(), Vec2(40, 80));
}

TEST_F(AnimatorTest, ColoursOneMeshAndNotThoseThatShareItsMaterial) {
    const MaterialPtr shared = Material::Create("Lit");
    auto& mesh = arm.Add<MeshRenderer>(Mesh::Quad(), shared);
    // A clip of zero length with a single key still applies its value in the first frame.
    animator.AddState({"Blush", {Clip({"blush", 0, false, {{"Arm", Channel::Color, {{0, {1, 0, 0, 1}}}}}})}});
    animator.Play("Blush");
    RunFrames();
    // The renderer now holds a material of its own; tinting the shared one would recolour all
    // meshes that use it.
    EXPECT_EQ(mesh.SharedMaterial()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shared->GetColor(), colors::white);
}

} // namespace
} // namespace engine
