/*
 * Checks the catching rules as plain functions, with no scene or clock: values go in and the
 * choice of ball, shake, praise, ring colour, ring phase or experience comes out. Most cases sit
 * on or right beside a boundary, where a changed comparison would show first.
 */
#include "game/catching/CatchRules.h"
#include "protocol/messages/FCatchCreatureResult.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

TEST(CatchRulesTest, TheRequestedBallComesFirstThenSimpleNormalGood) {
    // The simple ball is listed with a count of 0, so being in the map is not enough: both the
    // open request and the request for a simple ball move on to the normal one.
    const OrderedMap<ItemType, int> items{
        {ItemType::MAGIC_BALL_GOOD, 2}, {ItemType::MAGIC_BALL_NORMAL, 1}, {ItemType::MAGIC_BALL_SIMPLE, 0}};
    EXPECT_EQ(GetAvailableType(items, ItemType::MAGIC_BALL_GOOD), ItemType::MAGIC_BALL_GOOD);
    EXPECT_EQ(GetAvailableType(items, std::nullopt), ItemType::MAGIC_BALL_NORMAL);
    EXPECT_EQ(GetAvailableType(items, ItemType::MAGIC_BALL_SIMPLE), ItemType::MAGIC_BALL_NORMAL) << "none of it left";
    EXPECT_EQ(GetAvailableType({{ItemType::FOOD_CALM_DOWN, 3}}, std::nullopt), std::nullopt);
}

TEST(CatchRulesTest, TheShakeTellsTheChance) {
    struct Case {
        float chance, r;
        std::string_view trigger;
        float seconds;
    };
    // The chance picks the strength and r the number of tries. At chance 0.1, r of 0.2, 0.6 and
    // 0.9 give no try, one and two; at 0.71 even r = 0 gives two.
    for (const Case& c : {
             Case{0.1f, 0.2f, "Shake", 0},
             Case{0.1f, 0.6f, "Try_Strong_once", 1.25f},
             Case{0.1f, 0.9f, "Try_Strong_twice", 2.8333333f},
             Case{0.33f, 0.2f, "Try_Medium_once", 1.25f}, // 0.33f lies above 0.33
             Case{0.7f, 0.7f, "Try_Medium_twice", 2.8333333f},
             Case{0.71f, 0, "Try_Weak_twice", 2.8333333f},
         }) {
        const Shake shake = ChooseShake(c.chance, c.r);
        EXPECT_EQ(shake.trigger, c.trigger) << c.chance << ", " << c.r;
        EXPECT_FLOAT_EQ(shake.seconds, c.seconds);
    }
}

TEST(CatchRulesTest, PraiseTakesTheLeastThresholdAboveTheQuality) {
    // A threshold must lie strictly above the quality: 0.4 passes over "nice" and takes "great" at
    // 0.75, while 3 has no threshold above it.
    const SortedMap<float, std::string> popups{{0.4f, "nice"}, {0.75f, "great"}, {2, "perfect"}};
    EXPECT_EQ(PraiseKey(popups, 0.1f), "nice");
    EXPECT_EQ(PraiseKey(popups, 0.4f), "great");
    EXPECT_EQ(PraiseKey(popups, 0.99f), "perfect");
    EXPECT_EQ(PraiseKey(popups, 0), std::nullopt) << "a hit outside the ring";
    EXPECT_EQ(PraiseKey(popups, 3), std::nullopt);
}

TEST(CatchRulesTest, TheRingsColourFollowsTheChance) {
    EXPECT_EQ(GetSightTone(0).label, "very_hard");
    EXPECT_EQ(GetSightTone(1).label, "easy");
    const SightTone middle = GetSightTone(0.6f);
    EXPECT_EQ(middle.label, "medium");
    // 0.6 lies halfway between the keys 0.46666667 and 0.73333335, so green is halfway from 0.5 to
    // 1, at 0.75.
    EXPECT_NEAR(middle.color.g, 0.5f + 0.5f * (0.6f - 0.46666667f) / (0.73333335f - 0.46666667f), 1e-5f);
    EXPECT_FLOAT_EQ(GetSightTone(0.46666667f).color.g, 0.5f) << "on a key";
    EXPECT_FLOAT_EQ(GetSightTone(1.5f).color.g, 1) << "beyond the table";
}

TEST(CatchRulesTest, ThePhaseRunsFromNoneToAlmostAllAndStartsAgain) {
    EXPECT_FLOAT_EQ(SightPhase(10, 10, 1.6f), 0);
    // 1.59 / 1.6 is 0.99375; 0.02 s later the ring has wrapped, and the 0.01 s left over gives
    // 0.00625.
    EXPECT_NEAR(SightPhase(11.59, 10, 1.6f), 0.99375f, 1e-4f);
    EXPECT_NEAR(SightPhase(11.61, 10, 1.6f), 0.00625f, 1e-4f);
    EXPECT_FLOAT_EQ(SightPhase(12, 10, 0), 0) << "a shrink of no length";
}

TEST(CatchRulesTest, TheTotalAddsAllFourKindsOfExperience) {
    FCatchCreatureResult result;
    result.expCreatureNew = 0;
    result.expCreatureExisting = 100;
    result.expAccurate = 50;
    result.expSpin = 20;
    EXPECT_EQ(TotalExperience(result), 170);
}

} // namespace
} // namespace KorvelithGo
