#include "game/battle/CircleAnimationUtil.h"

#include <gtest/gtest.h>

namespace KorvelithGo::Util {
namespace {

struct Case {
    int newPrestige, newLevel, change;
    CircleAnimationUtil::Endings expected;
};

TEST(PrestigeCircle, FindsWhereTheCircleStoodBeforeTheBattle) {
    const int thresholds[] = {100, 100, 200, 300};
    const Case cases[] = {
        {50, 2, 80, {70, 1}},                             // a gain that reached back into level 1
        {50, 2, 30, {20, 2}},                             // a gain within the level
        {50, 2, -40, {90, 2}},                            // a loss within the level
        {50, 2, -180, {30, 3}},                           // a loss that crossed down from level 3
        {50, 2, 0, {50, 2}},       {10, 0, 50, {0, 0}},   // gains larger than the prestige at the lowest levels
        {10, 1, 50, {0, 1}},       {50, 3, 330, {20, 1}}, // two levels down: 280 = 200 + 80 of level 1's 100
        {50, 3, 260, {90, 1}},                            // 210 = 200 + 10 back from level 2
        {50, 3, -1000, {1050, 3}},                        // never past the last level
    };
    for (const Case& c : cases)
        EXPECT_EQ(CircleAnimationUtil().CalculateEndings(c.newPrestige, c.newLevel, c.change, thresholds), c.expected)
            << c.newPrestige << " at " << c.newLevel << " after " << c.change;
}

TEST(PrestigeCircle, AGainReachingBelowLevelOneStopsAtNoPrestige) {
    const int thresholds[] = {100, 100, 200, 300};
    // 50 at level 2 after a gain of 500: 450 fell below, more than level 1 holds.
    EXPECT_EQ(CircleAnimationUtil().CalculateEndings(50, 2, 500, thresholds), (CircleAnimationUtil::Endings{0, 1}));
}

TEST(PrestigeCircle, LevelsOutsideTheTableAndEmptyTablesStillGiveACircle) {
    const int thresholds[] = {100, 200};
    EXPECT_EQ(CircleAnimationUtil().CalculateEndings(50, 7, 80, thresholds), (CircleAnimationUtil::Endings{170, 6}));
    EXPECT_EQ(CircleAnimationUtil().CalculateEndings(50, 7, -10, thresholds), (CircleAnimationUtil::Endings{60, 7}));
    EXPECT_EQ(CircleAnimationUtil().CalculateEndings(50, 3, 80, {}), (CircleAnimationUtil::Endings{0, 1}));

    const CircleRun outside = PlanCircle(50, 7, 80, thresholds);
    EXPECT_FLOAT_EQ(outside.start, 170.0f / 200); // level 6 reads the last entry
    EXPECT_FLOAT_EQ(outside.end, 2);              // beyond the table: a full circle, one level up

    const CircleRun empty = PlanCircle(50, 3, 80, {});
    EXPECT_EQ(empty.start, 0);
    const int zero[] = {0, 0, 0};
    const CircleRun zeroes = PlanCircle(50, 1, 20, zero);
    EXPECT_EQ(zeroes.start, 0);
    EXPECT_EQ(zeroes.end, 0);
}

TEST(PrestigeCircle, PlansTheRunFromTheOldFractionToTheNew) {
    const int thresholds[] = {100, 100, 200, 300};
    const CircleRun gain = PlanCircle(50, 2, 80, thresholds);
    EXPECT_FLOAT_EQ(gain.start, 0.7f);
    EXPECT_FLOAT_EQ(gain.end, 1.25f); // a quarter of level 2, one level up
    const CircleRun loss = PlanCircle(50, 2, -180, thresholds);
    EXPECT_FLOAT_EQ(loss.start, 0.1f);
    EXPECT_FLOAT_EQ(loss.end, -0.75f);
    EXPECT_FLOAT_EQ(PlanCircle(0, 2, -10, thresholds).end, 0.01f);
}

} // namespace
} // namespace KorvelithGo::Util
