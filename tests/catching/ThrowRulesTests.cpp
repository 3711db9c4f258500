/*
 * Checks the arithmetic of a throw: a swipe's speeds and an aim go into PlanThrow, and the
 * resulting plan is replayed in closed form to see that it agrees with itself. Further tests cover
 * the swipe's strength and direction, the limits on the flight's peak, and how a curved swipe is
 * measured as spin.
 */
#include "game/catching/ThrowRules.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

// The way runs from z = -0.4 to 3.2, which is 3.6 long; only the swipe's speeds differ between
// callers.
ThrowSetup Aim(float ySpeed, float xSpeed = 0) {
    return {.z1 = -0.4f,
            .y1 = 0.6f,
            .z2 = 3.2f,
            .y2 = 0.45f,
            .xSpeed = xSpeed,
            .ySpeed = ySpeed,
            .flyTime = 0.7f,
            .maxHeight = 2.2f,
            .cameraYaw = 0};
}

/// Where the planned flight is after `t` seconds, in closed form.
Vec3 At(const ThrowSetup& setup, const ThrowPlan& plan, float t) {
    return Vec3(0, setup.y1, setup.z1) + plan.velocity * t + Vec3(0, -plan.gravity, 0) * (t * t / 2);
}

// Landing and peak are compared with the plan's own z2, y2 and maxHeight, not with the setup's,
// because the swipe's strength can move the aim.
TEST(ThrowRulesTest, AFlightPeaksAtItsHeightAndLandsOnItsAim) {
    for (const float ySpeed : {0.15f, 0.3f, 0.5f, 0.8f}) {
        const ThrowSetup setup = Aim(ySpeed);
        const ThrowPlan plan = PlanThrow(setup, PowerCurves::Standard());
        const Vec3 landing = At(setup, plan, plan.flyTime);
        EXPECT_NEAR(landing.z, plan.z2, 1e-3f) << ySpeed;
        EXPECT_NEAR(landing.y, plan.y2, 1e-3f) << ySpeed;
        const Vec3 apex = At(setup, plan, plan.apexTime);
        EXPECT_NEAR(apex.y, plan.maxHeight, 1e-3f) << ySpeed;
        EXPECT_NEAR(apex.z, plan.apexZ, 1e-3f) << ySpeed;
        EXPECT_GT(plan.gravity, 0) << ySpeed;
    }
}

TEST(ThrowRulesTest, AFlightOfNoTimeOrNoWayIsNone) {
    const PowerCurves curves = PowerCurves::Standard();
    EXPECT_TRUE(PlanThrow(Aim(0.3f), curves).Flies());
    ThrowSetup noTime = Aim(0.3f);
    noTime.flyTime = 0;
    EXPECT_FALSE(PlanThrow(noTime, curves).Flies());
    ThrowSetup noWay = Aim(0.3f);
    noWay.z2 = noWay.z1;
    EXPECT_FALSE(PlanThrow(noWay, curves).Flies());
}

TEST(ThrowRulesTest, AWeakSwipeFallsShortAndAnOrdinaryOneReachesTheCreature) {
    const PowerCurves curves = PowerCurves::Standard();
    // 4, 8, 25 and 40 inches a second, by the factor of 0.022.
    EXPECT_LT(PlanThrow(Aim(0.088f), curves).z2, 2.0f);
    for (const float ordinary : {0.176f, 0.55f}) {
        const ThrowPlan plan = PlanThrow(Aim(ordinary), curves);
        EXPECT_FLOAT_EQ(plan.z2, 3.2f) << ordinary;
        EXPECT_FLOAT_EQ(plan.y2, 0.45f) << ordinary;
    }
    // Beyond the ordinary range the throw overshoots: 40 * 0.022 = 0.88 lands past the creature at
    // 3.2.
    EXPECT_GT(PlanThrow(Aim(0.88f), curves).z2, 3.2f);
}

TEST(ThrowRulesTest, TheSidewaysShareOfASwipeTurnsThePathAndTheCameraTurnsIt) {
    const PowerCurves curves = PowerCurves::Standard();
    const ThrowPlan straight = PlanThrow(Aim(0.4f), curves);
    EXPECT_FLOAT_EQ(straight.velocity.x, 0);
    const ThrowPlan wide = PlanThrow(Aim(0.4f, 0.4f), curves);
    EXPECT_NEAR(wide.velocity.x, wide.velocity.z, 1e-4f) << "45 degrees to the right";
    ThrowSetup turned = Aim(0.4f);
    // A quarter turn of the camera carries the whole forward speed over to x.
    turned.cameraYaw = 90;
    EXPECT_NEAR(PlanThrow(turned, curves).velocity.x, straight.velocity.z, 1e-4f);
    // A swipe with no length has no direction; it must give a zero vector rather than a division
    // by zero.
    EXPECT_EQ(PlanThrow(Aim(0), curves).normalized, Vec2(0));
}

TEST(ThrowRulesTest, TheExtremumIsClampedAlongTheWay) {
    PowerCurves curves = PowerCurves::Standard();
    // The curve's value is held between 0.025 and 0.975 of the way. With an aim at z = 3.2, -3
    // puts the peak at -0.4 + 0.025 * 3.6 = -0.31.
    for (const auto& [value, share] : {std::pair{-3.0f, 0.025f}, std::pair{3.0f, 0.975f}}) {
        curves.extremum = engine::Curve::Constant(value);
        const ThrowPlan plan = PlanThrow(Aim(0.4f), curves);
        EXPECT_NEAR((plan.apexZ - -0.4f) / (plan.z2 - -0.4f), share, 1e-4f) << value;
    }
}

// The threshold is 0.8 * 37 = 29.6, itself included, and the sign only tells the direction.
TEST(ThrowRulesTest, SpinCountsFromEightTenthsOfTheCapEitherWay) {
    EXPECT_TRUE(IsSpinGood(29.6f, 37));
    EXPECT_TRUE(IsSpinGood(-29.6f, 37));
    EXPECT_FALSE(IsSpinGood(29.5f, 37));
    EXPECT_FALSE(IsSpinGood(0, 37));
}

TEST(ThrowRulesTest, ATurnOfTheSwipeIsFoldedAndWeighed) {
    struct Case {
        float angle, old, folded, share;
    };
    // Turns fold into 0 to 90 degrees: from 10 to 350 is 340, which folds to 20. The share rises
    // to 1 at 45 and falls back to 0 at 90, so 60 weighs (90 - 60) / 45.
    for (const Case& c : {Case{45, 0, 45, 1}, Case{90, 0, 90, 0}, Case{350, 10, 20, 20.0f / 45},
                          Case{200, 0, 20, 20.0f / 45}, Case{10, 10, 0, 0}, Case{60, 0, 60, 30.0f / 45}}) {
        EXPECT_FLOAT_EQ(FoldedTurn(c.angle, c.old), c.folded) << c.angle << " from " << c.old;
        EXPECT_FLOAT_EQ(SpinShare(c.folded, false), c.share);
        EXPECT_FLOAT_EQ(SpinShare(c.folded, true), -c.share);
    }
    EXPECT_TRUE(IsClockwise({0, 0}, {1, 1}, {2, 0}));
    EXPECT_FALSE(IsClockwise({0, 0}, {1, 1}, {2, 3}));
    EXPECT_FALSE(IsClockwise({0, 0}, {1, 1}, {2, 2})) << "no turn";
}

} // namespace
} // namespace KorvelithGo
