/*
 * Fixes the conventions that the rest of the engine's math relies on: the direction and order of
 * Euler turns, the short way between rotations, repeatable random numbers and curves that do not
 * overshoot. Rotations are mostly compared by what they do to an axis, because different angles
 * can describe the same rotation.
 */
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace testing;

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 2e-3f;
}

TEST(Rotation, YawIsClockwisePitchLooksDownAndRollComesFirst) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * axis::forward, IsNear(axis::right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * axis::forward, IsNear(-axis::up));
    EXPECT_THAT(FromEuler({0, 0, 90}) * axis::right, IsNear(axis::up));
    // Roll takes right to up, pitch then takes up to forward, and yaw takes forward back to right.
    // Another order of turns would end on a different axis.
    EXPECT_THAT(FromEuler({90, 90, 90}) * axis::right, IsNear(axis::right));
    EXPECT_THAT(ToEuler(FromEuler({-10, -90, 380})), IsNear(Vec3(350, 270, 20)));
}

TEST(Rotation, EulerAnglesGiveTheSameRotationBackEvenAtThePoles) {
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so the angles that come back
    // may differ from those put in. The rotations are therefore compared, not the angles.
    for (const float pitch : {-90.f, -40.f, 0.f, 89.f, 90.f, 135.f})
        for (const float yaw : {0.f, 70.f, 180.f, 300.f})
            for (const float roll : {0.f, 25.f, 200.f}) {
                const Quat rotation = FromEuler({pitch, yaw, roll});
                EXPECT_LT(AngleBetween(FromEuler(ToEuler(rotation)), rotation), 0.05f)
                    << pitch << " " << yaw << " " << roll;
            }
}

TEST(Rotation, LookAndFromToReachAnyDirection) {
    for (const Vec3& direction : {Vec3(3, 1, -2), axis::up, -axis::up, axis::forward, -axis::forward}) {
        EXPECT_THAT(LookRotation(direction) * axis::forward, IsNear(Normalized(direction)));
        EXPECT_NEAR((LookRotation(direction) * axis::right).y, 0, 1e-5f);
        EXPECT_THAT(FromToRotation(axis::forward, direction) * axis::forward, IsNear(Normalized(direction)));
    }
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_EQ(FromToRotation(Vec3(0), axis::up), Quat());
}

TEST(Rotation, TurnsTakeTheShortWayAndNeverOvershoot) {
    const Quat from = FromEuler({0, 350, 0}), to = FromEuler({0, 30, 0});
    // The short way from 350 to 30 is 40 degrees through zero, so half of it ends at 10. A factor
    // of 7 stops at the target, and a step of 15 gives 365, which is 5.
    EXPECT_NEAR(ToEuler(Slerp(from, to, 0.5f)).y, 10, 0.01f);
    EXPECT_NEAR(ToEuler(Slerp(from, to, 7)).y, 30, 0.01f);
    EXPECT_NEAR(ToEuler(RotateTowards(from, to, 15)).y, 5, 0.01f);
    EXPECT_EQ(RotateTowards(from, to, 90), to);
    EXPECT_EQ(DeltaAngle(30, 350), -40);
}

TEST(Random, FollowsItsSeedAndKeepsItsBounds) {
    EXPECT_EQ(Random(0).Next(), 0xE220A8397B1DCDAF); // the generator's published first value
    EXPECT_EQ(Random(1).Fork("ab").Next(), Random(1).Fork("ab").Next());
    EXPECT_NE(Random(1).Fork("ab").Next(), Random(1).Fork("ba").Next());
    EXPECT_NE(Random(1).Fork(2).Next(), Random(2).Fork(1).Next());

    Random random(7);
    std::map<int, int> counts;
    // The upper bound is exclusive, so 3000 draws spread over -1, 0 and 1, about 1000 each. The
    // fixed seed makes the counts the same in each run.
    for (int draw = 0; draw < 3000; ++draw)
        ++counts[random.Int(-1, 2)];
    const auto aThird = AllOf(Gt(900), Lt(1100));
    EXPECT_THAT(counts, ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
    EXPECT_EQ(random.Int(4, 4), 4);
    // The width of this range, 2^32 - 1, does not fit an int.
    EXPECT_LT(random.Int(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Curve, PassesThroughItsKeysAndStaysBetweenThem) {
    const std::vector<Curve::Key> keys{{2, 10}, {0, 0}, {1, 9}, {3, 4}};
    const Curve straight(keys), smooth = Curve::Smooth(keys);
    EXPECT_EQ(straight.Evaluate(0.5f), 4.5f);
    EXPECT_EQ(straight.Evaluate(-1), 0);
    EXPECT_EQ(smooth.Evaluate(9), 4);
    for (const auto [time, value] : keys)
        EXPECT_FLOAT_EQ(smooth.Evaluate(time), value);
    // The keys at 0, 1 and 2 rise steeply and then flatten, where a careless smooth curve would
    // swing above 10. Steps of 1/20 check that it climbs all the way.
    for (int step = 0; step < 40; ++step)
        EXPECT_LT(smooth.Evaluate(float(step) / 20), smooth.Evaluate(float(step + 1) / 20));
    EXPECT_NEAR(smooth.Evaluate(1.001f) - 9, 9 - smooth.Evaluate(0.999f), 1e-4f);
}

} // namespace
} // namespace engine
