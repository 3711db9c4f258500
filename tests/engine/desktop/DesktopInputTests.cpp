/*
 * Feeds SDL events into the desktop build and checks what the engine's input makes of them:
 * touches, pinches, scrolling, walking, pausing and quitting. Helpers queue events, and nothing
 * reacts to them until a frame runs. Positions are sent in window points from the top left and
 * compared in screen pixels from the bottom left. A separate test at the end covers the pacing of
 * frames with made-up clock times.
 */
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "phone/desktop/DesktopInput.h"
#include "tests/support/RenderTest.h"

#include <SDL.h>

namespace engine {
namespace {

/// The window is 100 points wider than the screen that it shows.
class Desktop : public support::RenderTest {
protected:
    Desktop() : RenderTest({640, 960}) { RunFrames(); }

    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void Button(uint32_t type, uint8_t button, int x, int y) {
        Push({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    static void Move(int x, int y) { Push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void Wheel(float notches) { Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}); }
    // Sends a key going down and never its release, so a pressed key counts as held for the rest
    // of the test unless the input drops it.
    static void Press(SDL_Scancode place, bool repeat = false) {
        Push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {place, SDL_GetKeyFromScancode(place)}}});
    }
    // Unlike the helpers above, this one also runs the frame that handles the event.
    void Tell(uint8_t change) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
        RunFrames();
    }

    /// By how much two fingers spread in all, over the next second.
    float MeasurePinch() {
        const auto gap = [] { return glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position); };
        float spread = 1;
        for (int frame = 0; frame < 60; ++frame) {
            // Zero marks a frame that began without a second finger, which has no earlier gap to
            // compare with. Ratios are multiplied, so repeated pinches add up: 100 to 150 twice
            // gives 1.5 * 1.5 = 2.25, and no pinch at all gives 1.
            const float before = Input::GetTouch(1).held ? gap() : 0;
            RunFrames();
            if (before > 0) spread *= gap() / before;
        }
        return spread;
    }

    phone::DesktopInput& desktop = phone::DesktopInput::Get();
};

TEST_F(Desktop, TheLeftButtonIsAFingerOnTheScreenAndTheRightOneTurnsThePhone) {
    auto& gyroscope = phone::Get<phone::DesktopGyroscope>();
    const float yaw = gyroscope.yaw, pitch = gyroscope.pitch;
    // The screen begins 50 points in from the window's left edge, so x = 20 is beside it and must
    // not count as a touch.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 100);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100);
    Move(110, 80);
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_LT(glm::distance(desktop.RightDrag(), Vec2(20, 40)), 0.01f);
    // To the right and up: the phone turns right and raises its camera's view.
    EXPECT_NEAR(gyroscope.yaw, yaw + 20 * phone::DesktopGyroscope::degreesPerPixel, 1e-3f);
    EXPECT_NEAR(gyroscope.pitch, pitch - 40 * phone::DesktopGyroscope::degreesPerPixel, 1e-3f);

    // Down, move and up all arrive before one frame, yet the game must see them one after another:
    // the press in the first frame, the movement and release in the second.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 860);
    Move(160, 800);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 800);
    RunFrames();
    EXPECT_TRUE(Input::Pointer().wentDown);
    // The screen has two pixels to a point and y runs upwards. With the half point to the middle,
    // x is (150 - 50 + 0.5) * 2 = 201 and y is (960 - 860 - 0.5) * 2 = 199.
    EXPECT_LT(glm::distance(Input::Pointer().position, Vec2(201, 199)), 0.01f);
    RunFrames();
    EXPECT_TRUE(Input::Pointer().wentUp);
    EXPECT_LT(glm::distance(Input::Pointer().delta, Vec2(20, 120)), 0.01f);
}

TEST_F(Desktop, TheWheelPinchesTheWorldHoweverFarItTurnsAndScrollsAList) {
    // Each notch scales by 1.15, and a negative count shrinks. Twenty notches are a factor of
    // about 16, and the whole of it has to arrive within the measured second.
    for (const float notches : {1.0f, -2.0f, 20.0f}) {
        Wheel(notches);
        EXPECT_NEAR(MeasurePinch() / std::pow(1.15f, notches), 1, 0.01f);
        EXPECT_EQ(Input::TouchCount(), 0);
    }

    GameObject& canvas = GameObject::Create("Canvas").Add<Canvas>().Object();
    // The box lets the pointer hit the canvas, so the wheel goes to the list under it and not to
    // the world.
    canvas.Add<Box>().rayTarget = true;
    RectTransform& content = RectTransform::Of(canvas.AddChild("Content"));
    content.SetSize({1080, 5000});
    canvas.Add<ScrollView>().content = content;
    RunFrames();
    Move(320, 480);
    Wheel(-1);
    EXPECT_EQ(MeasurePinch(), 1);
    EXPECT_GT(content.AnchoredPosition().y, 100);
}

TEST_F(Desktop, KeysWalkUnlessATextIsTypedOrTheFocusHasGone) {
    for (const SDL_Scancode key : {SDL_SCANCODE_W, SDL_SCANCODE_LEFT, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_ESCAPE})
        Press(key);
    RunFrames();
    EXPECT_TRUE(Input::WentDown(Key::Back));
    EXPECT_TRUE(desktop.IsRunning());
    // W and the left arrow are held together, so the diagonal is brought to length one.
    EXPECT_EQ(desktop.Walk(), Normalized(Vec2(-1, 1)));
    EXPECT_FALSE(SDL_IsTextInputActive());

    Input::SetTextEntry(true);
    // Both are repeats of a held key: Left passes as a keystroke so that the cursor keeps moving,
    // Escape is dropped. Walking stops although W and Left were never released.
    Press(SDL_SCANCODE_ESCAPE, true);
    Press(SDL_SCANCODE_LEFT, true);
    RunFrames();
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_THAT(Input::Keystrokes(), testing::ElementsAre(testing::Field(&Keystroke::key, Key::Left)));
    EXPECT_EQ(desktop.Walk(), Vec2(0));

    Input::SetTextEntry(false);
    // Text entry is over, so only the loss of focus can explain the zero: the keys held since the
    // start are forgotten.
    Tell(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(desktop.Walk(), Vec2(0));
}

TEST_F(Desktop, RestoringEndsOnlyThePauseThatMinimisingBegan) {
    for (const bool pausedBefore : {false, true}) {
        // If the game was already paused, restoring the window must leave it so.
        scene.SetPaused(pausedBefore);
        Tell(SDL_WINDOWEVENT_MINIMIZED);
        EXPECT_TRUE(scene.IsPaused());
        Tell(SDL_WINDOWEVENT_RESTORED);
        EXPECT_EQ(scene.IsPaused(), pausedBefore);
    }
}

TEST_F(Desktop, ClosingTheWindowEndsTheLoopAndSaves) {
    int saves = 0;
    scene.onSuspend.AddListener([&] { ++saves; });
    // Queued beforehand, because RunFrameLoop does not return until something ends the loop.
    Push({.type = SDL_QUIT});
    RunFrameLoop(scene);
    EXPECT_EQ(saves, 1);
}

TEST(FramePacer, MakesUpForOversleepingButNotForAStall) {
    FramePacer pacer;
    // Ten frames a second put the deadlines 0.1 apart, at 50.1 and 50.2. The call at 50.14 rests
    // just 0.06, which makes up for the time lost. At 53 the schedule is long past, so it starts
    // anew from there instead of rushing through the missed frames.
    Time::SetTargetFrameRate(10);
    pacer.RestAfterFrame(50);
    EXPECT_NEAR(pacer.RestAfterFrame(50.03), 0.07, 1e-9);
    EXPECT_NEAR(pacer.RestAfterFrame(50.14), 0.06, 1e-9);
    EXPECT_EQ(pacer.RestAfterFrame(53), 0);
    EXPECT_NEAR(pacer.RestAfterFrame(53.03), 0.07, 1e-9);
    // The rate is static, so it is put back for the tests that follow.
    Time::SetTargetFrameRate(60);
}

} // namespace
} // namespace engine
