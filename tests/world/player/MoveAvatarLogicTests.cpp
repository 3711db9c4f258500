/*
 * Steps the figure's movement through its states with made-up fixes and frames, so no real time
 * passes. Two clocks run side by side: the timestamps of the fixes set how long a move takes, and
 * the frames carry it out. A test hands in a fix, runs some frames and reads position, state and
 * animation speed. The expected numbers follow from the settings made in the fixture.
 */
#include "game/world/player/MoveAvatarLogic.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

using State = MoveAvatarLogic::AvatarState;

const maps::Coordinates origin{.latitude = 50.7753, .longitude = 6.0839};

/// A fix so many metres east and north of the origin, at a time in seconds.
maps::Coordinates Fix(double east, double north, double time) {
    maps::Coordinates fix = origin.Moved(east, north);
    fix.timestamp = time;
    return fix;
}

class MoveAvatar : public testing::Test {
protected:
    MoveAvatar() {
        // Set before the first fix, so that metres east and north of the origin can be read back
        // as x and z.
        maps::Coordinates::SetWorldOrigin(origin);
        logic.settings = {.maxDistanceRun = 100,
                          .runSpeed = 10,
                          .returnToRealPositionTimeout = 5,
                          .returnToRealPositionDuration = 3,
                          .extrapolationMaxRunawayDistance = 5};
    }

    void Frames(double seconds, float step = 1.0f / 60) {
        // The small margin keeps rounding in the summed steps from adding a frame: one second is
        // 60 steps.
        for (double t = 0; t < seconds - 1e-6; t += step)
            logic.Update(step);
    }
    float East() const { return logic.getAvatarPosition().x; }
    float North() const { return logic.getAvatarPosition().z; }

    MoveAvatarLogic logic;
};

TEST_F(MoveAvatar, TheFirstFixPlacesTheFigureAndARepeatedFixIsIgnored) {
    logic.setLocation(Fix(30, 40, 100));
    EXPECT_NEAR(East(), 30, 0.05);
    EXPECT_NEAR(North(), 40, 0.05);
    EXPECT_EQ(logic.GetState(), State::IDLE);
    // Half a millisecond after the last fix counts as the same fix, even 30 m away.
    logic.setLocation(Fix(60, 40, 100.0005));
    EXPECT_NEAR(East(), 30, 0.05);
}

TEST_F(MoveAvatar, AWalkTakesTheTimeBetweenFixesClampedAndCoastsThenStops) {
    logic.setLocation(Fix(0, 0, 100));
    logic.setLocation(Fix(20, 0, 112)); // 12 s apart: a 10 s move
    EXPECT_EQ(logic.GetState(), State::WALKING);
    Frames(5);
    EXPECT_NEAR(East(), 10, 0.2);
    EXPECT_NEAR(logic.getAnimationSpeed(), 0.5f, 0.3f) << "2 m/s walks";
    Frames(5);
    EXPECT_NEAR(East(), 20, 0.2);
    // At 2 m/s the figure gets 4.8 m past the fix, just inside the 5 m allowed. The next 0.2 s
    // take it to 5.2 m and end the coasting.
    Frames(2.4);
    EXPECT_EQ(logic.GetState(), State::WALKING) << "it coasts on along the line";
    EXPECT_GT(East(), 24);
    Frames(0.2);
    EXPECT_EQ(logic.GetState(), State::STOPPING) << "5 m past the fix";
    const float coastFrom = East();
    Frames(1.1);
    EXPECT_EQ(logic.GetState(), State::IDLE);
    EXPECT_NEAR(East(), coastFrom + 2, 0.2) << "a tenth of the last move";
    EXPECT_EQ(logic.getAnimationSpeed(), 0);
}

TEST_F(MoveAvatar, FixesCloseTogetherMoveFastAndAFarFixIsJumpedFacingIt) {
    logic.setLocation(Fix(0, 0, 100));
    // The 0.05 s between the fixes are raised to 0.1 s, which still makes 30 m/s.
    logic.setLocation(Fix(3, 0, 100.05)); // a 0.1 s move of 3 m: a run
    Frames(0.1);
    EXPECT_NEAR(East(), 3, 0.4);
    EXPECT_EQ(logic.getAnimationSpeed(), 1);

    // 500 m is beyond maxDistanceRun, here 100, so the figure is placed there without a walk.
    logic.setLocation(Fix(3, 500, 101));
    EXPECT_NEAR(North(), 500, 0.5) << "in the same call";
    EXPECT_EQ(logic.GetState(), State::IDLE);
    const Vec3 facing = logic.getFigureRotation() * axis::forward;
    EXPECT_NEAR(facing.z, 1, 0.01);
}

TEST_F(MoveAvatar, AShortShiftSlidesWithoutWalkingAndStopsAWalk) {
    logic.setLocation(Fix(0, 0, 100));
    logic.setLocation(Fix(0.4, 0, 101));
    EXPECT_EQ(logic.GetState(), State::SHORT_DISTANCE_SHIFT);
    EXPECT_EQ(logic.getAnimationSpeed(), 0);
    Frames(1.05);
    EXPECT_NEAR(East(), 0.4, 0.02);
    EXPECT_EQ(logic.GetState(), State::IDLE);

    logic.setLocation(Fix(10.4, 0, 103));
    Frames(1);
    const float walking = logic.getAnimationSpeed();
    logic.setLocation(Fix(East() + 0.2, 0, 103.5)); // while walking, a fix where it stands
    EXPECT_EQ(logic.GetState(), State::STOPPING);
    float lowest = walking;
    // 58 frames are about 0.97 s, just short of the second that stopping takes. Until then the
    // speed may sink but not below 0.02; the 0.1 s after the loop brings it to zero.
    for (int frame = 0; frame < 58; ++frame) {
        logic.Update(1.0f / 60);
        lowest = std::min(lowest, logic.getAnimationSpeed());
        ASSERT_GE(logic.getAnimationSpeed(), 0.02f);
    }
    EXPECT_LT(lowest, walking);
    Frames(0.1);
    EXPECT_EQ(logic.getAnimationSpeed(), 0);
    EXPECT_EQ(logic.GetState(), State::IDLE);
}

TEST_F(MoveAvatar, AStandingFigureAwayFromTheFixWalksBackAndSlowsInItsLastSecond) {
    logic.setLocation(Fix(0, 0, 100));
    logic.SetAvatarPosition({4, 0, 0});
    // The return starts after 5 s of standing: not yet at 4.9, under way at 5.1. It lasts 3 s, so
    // at 7.1 s its last second has begun, and by 8.2 s it is over.
    Frames(4.9);
    EXPECT_EQ(logic.GetState(), State::IDLE);
    Frames(0.2);
    EXPECT_EQ(logic.GetState(), State::RETURNING_TO_REAL_POSITION);
    Frames(2);
    EXPECT_EQ(logic.GetState(), State::STOPPING);
    Frames(1.1);
    EXPECT_EQ(logic.GetState(), State::IDLE);
    EXPECT_NEAR(East(), 0, 0.05);
}

TEST_F(MoveAvatar, AnIdleFigureTurnsToTheHeadingAtMost180DegreesASecond) {
    logic.setLocation(Fix(0, 0, 100));
    logic.setGyroPosition(AngleAxis(180, axis::up));
    Frames(1);
    EXPECT_LT(AngleBetween(logic.getFigureRotation(), Quat(1, 0, 0, 0)), 1) << "not before a second of standing";
    Frames(0.5);
    EXPECT_NEAR(AngleBetween(logic.getFigureRotation(), Quat(1, 0, 0, 0)), 90, 4);
    // At 180 degrees a second this would turn past the heading, to 198 degrees, but the turn ends
    // at 180.
    Frames(0.6);
    EXPECT_LT(AngleBetween(logic.getFigureRotation(), AngleAxis(180, axis::up)), 0.5);
}

TEST_F(MoveAvatar, TinyFrameTimesChangeNothingAndNegativeOnesAreRefused) {
    logic.Update(5e-7f);
    EXPECT_EQ(logic.GetNow(), 0);
    EXPECT_THROW(logic.Update(-0.1f), std::invalid_argument);
    // The result moves in steps: 0.02 for slow movement, then 0.5, and full speed between 2.7 and
    // 2.8.
    EXPECT_EQ(MoveAvatarLogic::calcAnimSpeed(0.9, 10), 0.02f);
    EXPECT_EQ(MoveAvatarLogic::calcAnimSpeed(2.7, 10), 0.5f);
    EXPECT_EQ(MoveAvatarLogic::calcAnimSpeed(2.8, 10), 1);
}

} // namespace
} // namespace KorvelithGo
