// The arithmetic of the map's objects: the crystal's spin, the creatures' scale, the bubbles' flight, the texts.
#include "game/world/ActivePointPanel.h"
#include "game/world/BuildingKinds.h"
#include "game/world/CreatureController.h"
#include "game/world/DropAnimComponent.h"
#include "game/world/RotateStopCrystal.h"
#include "game/world/ZoomInData.h"
#include "protocol/messages/FConfig.h"
#include "util/MD5.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using namespace testing;

TEST(StopCrystal, ADragSpinsOnlyPastFifteenDegreesAndNeverFasterThanNinety) {
    struct Case {
        float degrees;
        std::optional<float> step;
    };
    // Exactly 15 degrees is still no spin, whichever the direction. Past that the step is twice
    // the drag, 16 giving 32, and is held to 90: a drag of 60 would give 120. The sign of the drag
    // is kept.
    for (const Case& each : {Case{75 * 0.2f, std::nullopt},
                             {-15, std::nullopt},
                             {80 * 0.2f, 32.0f},
                             {-16, -32.0f},
                             {60, 90.0f},
                             {-200, -90.0f}})
        EXPECT_EQ(RotateStopCrystal::SpinOf(each.degrees), each.step) << each.degrees;
}

TEST(StopCrystal, OnlyAFastSwipeAlongTheSpinSpeedsItUp) {
    // The gain shrinks as the spin gets faster: at 90 of 360 it is 40 - 39 * 0.25 = 30.25, which
    // makes 120.25.
    EXPECT_FLOAT_EQ(RotateStopCrystal::Boosted(90, 2500), 90 + 40 - 39 * 0.25f);
    EXPECT_FLOAT_EQ(RotateStopCrystal::Boosted(-90, -2500), -120.25f);
    // Here the gain is about 1.05, which would pass 360, so the result is capped.
    EXPECT_FLOAT_EQ(RotateStopCrystal::Boosted(359.5f, 9000), 360);
    EXPECT_FLOAT_EQ(RotateStopCrystal::Boosted(90, -2500), 90) << "against the spin";
    EXPECT_FLOAT_EQ(RotateStopCrystal::Boosted(90, 2000), 90) << "too slow";
}

TEST(StopCrystal, ASpinSlowsToAStopAndTheGlowPulsesCalmlyOtherwise) {
    float step = 90, turned = 0;
    int steps = 0;
    // Decay lowers the step it is given and returns how far the crystal turned. A turn of 90 costs
    // 1.8, so it takes more than 200 steps to fall below 1.
    for (; std::abs(step) >= 1; ++steps)
        turned += RotateStopCrystal::Decay(step);
    EXPECT_NEAR(90 - step, 0.02f * turned, 1e-3) << "each step gives up 2 % of what it turns";
    EXPECT_GT(steps, 100);
    // A spinning crystal glows at a strength taken from its step; without a step the glow follows
    // the time and stays at or below 0.125.
    EXPECT_FLOAT_EQ(RotateStopCrystal::GlowOf(90.0f, 0), 0.5f);
    for (double second = 0; second < 8; second += 0.25) {
        EXPECT_GE(RotateStopCrystal::GlowOf(std::nullopt, second), 0);
        EXPECT_LE(RotateStopCrystal::GlowOf(std::nullopt, second), 0.125f);
    }
    // The glow of second 1 is back at second 5, as a pulse of four seconds gives.
    EXPECT_NEAR(RotateStopCrystal::GlowOf(std::nullopt, 1), RotateStopCrystal::GlowOf(std::nullopt, 5), 1e-6);
}

TEST(WildCreatures, TheirScaleGrowsWithDistanceByTierAndAMissingFactorKeepsTheSize) {
    FConfig config;
    config.worldScreenCreatureMinDistance = 90;
    config.worldScreenCreatureMaxDistance = 260;
    config.worldScreenCreatureScaleFactors = {1.3f, 1.4f, 1.5f};
    struct Case {
        int tier;
        float distance, scale;
    };
    // The size is 15 up to the least distance and grows evenly to 15 times the tier's factor at
    // the greatest. For tier 3 at 175 metres, (175 - 90) / 170 is 0.5, so the factor 1.5 counts by
    // half and gives 18.75. Tiers count from 1, so 0 and 4 have no factor and keep 15.
    for (const Case& each : {Case{1, 50, 15},
                             {1, 260, 15 * (1 + 0.3f * 170 / 170)},
                             {3, 175, 15 * (1 + 0.5f * 0.5f)},
                             {0, 260, 15},
                             {4, 260, 15}})
        EXPECT_FLOAT_EQ(CreatureController::MapScale(config, each.tier, each.distance), each.scale)
            << each.tier << " at " << each.distance;
    // With both distances at 90 the span is 0, and the plain size must come back instead of a
    // division by it.
    config.worldScreenCreatureMaxDistance = 90;
    EXPECT_FLOAT_EQ(CreatureController::MapScale(config, 2, 500), 15) << "equal distances divide by nothing";
    EXPECT_THAT(
        (std::vector{CreatureController::RingOf(1), CreatureController::RingOf(2), CreatureController::RingOf(5)}),
        ElementsAre(0, 2, 3));
}

TEST(LootBubbles, TheyFlyOutThenRiseAndSwellUpToAPoint) {
    const Vec2 start(0, -320), target(100, -700);
    EXPECT_EQ(DropAnimItem::FlightPosition(start, target, 0, 0), start);
    // The target is reached after 0.7 seconds; one second later the bubble has risen by 144.
    EXPECT_EQ(DropAnimItem::FlightPosition(start, target, 0, 0.7f), target);
    EXPECT_FLOAT_EQ(DropAnimItem::FlightPosition(start, target, 0, 1.7f).y, -700 + 144);
    EXPECT_FLOAT_EQ(DropAnimItem::FlightScale(0.5f), 0.95f);
    // However long the bubble lives, its scale stops at 1.3.
    EXPECT_FLOAT_EQ(DropAnimItem::FlightScale(60), 1.3f);
}

TEST(StopPanel, TheDistanceReadsInTenthsOfAKilometreAndNeverBelowOne) {
    // 40 metres would round to 0.0, so the text is held at 0.1. Whole kilometres drop the decimal,
    // as 3000 shows.
    EXPECT_EQ(ActivePointPanel::TooFarKilometres(40), "0.1");
    EXPECT_EQ(ActivePointPanel::TooFarKilometres(1240), "1.2");
    EXPECT_EQ(ActivePointPanel::TooFarKilometres(3000), "3");
    EXPECT_EQ(ActivePointPanel::CoordinateText(6.08391), "6.084");
}

// The flight is a quadratic curve with the figure as its control point. Halfway, start and end
// weigh a quarter each and the figure a half: (25, 25, 0), pulled towards the figure without
// reaching it. Times past 1 stay at the end.
TEST(CameraFlights, TheCurveBendsThroughTheFigureAndAFigureOnTheSpotGivesNoDirection) {
    const Vec3 start(0, 100, 0), figure(0, 0, 0), end(100, 0, 0);
    EXPECT_EQ(ZoomInData::FlightPoint(start, figure, end, 0), start);
    EXPECT_EQ(ZoomInData::FlightPoint(start, figure, end, 2), end);
    EXPECT_EQ(ZoomInData::FlightPoint(start, figure, end, 0.5f), Vec3(25, 25, 0));
    // Height is ignored, so a camera straight above the figure has no direction on the ground. The
    // result is zero, not a division by a length of zero.
    EXPECT_EQ(ZoomInData::GroundDirection(Vec3(1, 5, 1), Vec3(1, 0, 1)), Vec3(0));
    EXPECT_EQ(ZoomInData::GroundDirection(Vec3(0), Vec3(0, 9, 4)), Vec3(0, 0, 1));
}

TEST(BuildingPasswords, AnEmptyPasswordSendsNoHashAndOthersAreSalted) {
    EXPECT_EQ(AltarData::HashPassword(std::nullopt), std::nullopt);
    EXPECT_EQ(ContestData::HashPassword(""), std::nullopt);
    // The lengths are checked because a salt that lost characters would still hash, but to values
    // that no longer match.
    EXPECT_EQ(AltarData::ALTAR_PASSWORD_HASH_SALT.size(), 104);
    EXPECT_EQ(ContestData::CONTEST_PASSWORD_HASH_SALT.size(), 36);
    // The salt goes before the password. As the two salts differ, the same word gives different
    // hashes for an altar and a contest.
    EXPECT_EQ(ContestData::HashPassword("rune"),
              MD5::Hash(std::string(ContestData::CONTEST_PASSWORD_HASH_SALT) + "rune"));
    EXPECT_NE(AltarData::HashPassword("rune"), ContestData::HashPassword("rune"));
}

TEST(Arenas, TheAllianceGivesTheColour) {
    EXPECT_EQ(ArenaData::AllianceColor(AllianceType::RED), Color(1, 0, 0, 1));
    EXPECT_EQ(ArenaData::AllianceColor(AllianceType::BLUE), Color(0, 0, 1, 1));
    // Without an alliance the colour is a yellow of its own, not one of the alliance colours.
    EXPECT_EQ(ArenaData::AllianceColor(std::nullopt), Color(1, 207.0f / 255, 0, 1));
}

} // namespace
} // namespace KorvelithGo
