/*
 * Turns a simulated gyroscope and lets time pass to see when the battery saver covers the screen
 * and slows the game down. The cover takes about a second to become opaque, and only then does the
 * frame rate drop; raising the phone restores the rate at once while the cover still fades. Frame
 * rate and phone state are shared by the whole process, so the fixture resets them before and
 * after each test.
 */
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "shell/widgets/EnergySaver.h"
#include "tests/shell/ShellTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

class BatterySaver : public ShellTest {
protected:
    BatterySaver() {
        phone::Phone::Reset();
        Time::SetTargetFrameRate(60);
        context.ShowScreen(Screen(ClientScreen::WORLD));
        saver.ToggleEnabled(true);
    }
    ~BatterySaver() override {
        Time::SetTargetFrameRate(60);
        phone::Phone::Reset();
    }

    // 180 degrees is top down and 15 a phone held up; 90 lies flat.
    void HoldTopDown(bool topDown) { phone::Get<phone::DesktopGyroscope>().Set(0, topDown ? 180.f : 15.f); }
    float Alpha() const { return saver.Image->Alpha(); }

    // Bound before the constructor body runs, so the base fixture must have made the saver by
    // then.
    EnergySaver& saver = *EnergySaver::i;
};

TEST_F(BatterySaver, TopDownFadesToBlackAtFiveFramesAndRaisedComesBackAtOnce) {
    RunSeconds(1);
    EXPECT_FALSE(saver.IsOn());
    HoldTopDown(true);
    RunSeconds(0.5);
    EXPECT_TRUE(saver.IsOn());
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(Time::TargetFrameRate(), 60); // only once the cover is whole
    RunSeconds(0.6);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Time::TargetFrameRate(), EnergySaver::EnergySaveModeFps);

    HoldTopDown(false);
    RunFrames(1);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_TRUE(saver.IsOn());
    RunSeconds(1.1);
    EXPECT_FALSE(saver.IsOn());
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(BatterySaver, AFadeTurnedHalfWayTakesHalfTheTime) {
    HoldTopDown(true);
    RunSeconds(0.5);
    HoldTopDown(false);
    // The cover was about half opaque when it turned back. After 0.3 seconds some 0.2 is left, and
    // after 0.6 it is gone, sooner than the full second a whole cover needs.
    RunSeconds(0.3);
    EXPECT_TRUE(saver.IsOn());
    RunSeconds(0.3);
    EXPECT_FALSE(saver.IsOn());
}

TEST_F(BatterySaver, StopsAtOnceOffTheMapOrSwitchedOffAndKeepsItsSwitch) {
    HoldTopDown(true);
    // Longer than the fade, so that the low frame rate is reached before the screen changes.
    RunSeconds(1.2);
    ASSERT_EQ(Time::TargetFrameRate(), 5);
    context.ShowScreen(Screen(ClientScreen::ACCOUNT));
    RunFrames(1);
    EXPECT_FALSE(saver.IsOn());
    EXPECT_EQ(Time::TargetFrameRate(), 60);

    // The interrupted cover keeps its alpha: it comes back only once the phone has been raised and turned again.
    context.ShowScreen(Screen(ClientScreen::WORLD));
    RunSeconds(1);
    EXPECT_FALSE(saver.IsOn());
    HoldTopDown(false);
    RunSeconds(1.1);
    HoldTopDown(true);
    RunFrames(1);
    EXPECT_TRUE(saver.IsOn());

    saver.ToggleEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(saver.IsOn());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // The switch is stored as text.
    EXPECT_EQ(Settings::GetString(EnergySaver::EnergySaveModeKey), "False");
}

// Neither lying flat nor having no gyroscope counts as top down.
TEST_F(BatterySaver, AFlatPhoneChangesNothing) {
    phone::Get<phone::DesktopGyroscope>().Set(0, 90);
    RunSeconds(2);
    EXPECT_FALSE(saver.IsOn());
    phone::Get<phone::DesktopGyroscope>().present = false;
    RunSeconds(2);
    EXPECT_FALSE(saver.IsOn());
}

} // namespace
} // namespace KorvelithGo
