/*
 * Checks how ratings are turned into text and which of them are offered, with plain values and no
 * screen. The number rules come first: splitting scores, shortening awards, finding and scrolling
 * to the player's own row, and naming months. The row tests then build records and follow them
 * through RowsOf, where the shortened award and the comma appear in finished cells. The last test
 * covers the choice of ratings by configuration and kind of user.
 */
#include "game/ratings/RatingRows.h"
#include "game/ratings/RatingRules.h"
#include "game/ratings/RatingSelectionController.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FContestRating.h"
#include "protocol/messages/FContestRatingListRecord.h"
#include "protocol/messages/FWizardBattleRating.h"
#include "protocol/messages/FWizardBattleRatingListRecord.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

using RatingRules::ScoreParts;

// The digit is cut off, not rounded: 7.95 gives "9" and not "8," with "0". The minus stays with
// the whole part even when that is zero, as in "-0,", but goes when the shown digit is zero too,
// as for -0.04.
TEST(RatingRules, AScoreShowsItsWholePartWithACommaAndOneUnsignedDigitAfterIt) {
    const struct {
        float score;
        ScoreParts shown;
    } cases[] = {
        {12.34f, {"12,", "3"}}, {7.95f, {"7,", "9"}},  {0, {"0,", "0"}},     {-1.5f, {"-1,", "5"}},
        {-0.5f, {"-0,", "5"}},  {-0.04f, {"0,", "0"}}, {100, {"100,", "0"}}, {-12.34f, {"-12,", "3"}},
    };
    for (const auto& each : cases) {
        const ScoreParts parts = RatingRules::SplitScore(each.score);
        EXPECT_EQ(parts.integer, each.shown.integer) << each.score;
        EXPECT_EQ(parts.afterDot, each.shown.afterDot) << each.score;
    }
}

// Here too digits are cut: 9999 is 9.9K, not 10K. A decimal of zero is left out, so 1050 is 1K,
// and from ten units up there is none, so 12345 is 12K.
TEST(RatingRules, AwardDustShortensToThousandsAndMillionsWithADecimalOnlyBelowTen) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},       {999, "999"},     {1000, "1K"},    {1050, "1K"},      {1500, "1.5K"},    {9999, "9.9K"},
        {12345, "12K"}, {999999, "999K"}, {1000000, "1M"}, {2500000, "2.5M"}, {25000000, "25M"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(RatingRules::ShortNumber(number), text) << number;
}

TEST(RatingRules, TheOwnRowIsTheLastWithThePlayersNameAndTheListStartsScrolledToIt) {
    // "Me" stands at 1 and 3, and the later one wins. A name that is not in the list gives 0, the
    // first row, and not an error value.
    EXPECT_EQ(RatingRules::OwnRowIndex({"Ann", "Me", "Bob", "Me"}, "Me"), 3);
    EXPECT_EQ(RatingRules::OwnRowIndex({"Ann", "Bob"}, "Me"), 0);
    // 1 is the top of the list, and row 11 of 12 gives about 0.08, close to the bottom. An empty
    // list must give the top without dividing by zero.
    EXPECT_FLOAT_EQ(RatingRules::OwnRowScroll(11, 12), 1 - 11.0f / 12);
    EXPECT_FLOAT_EQ(RatingRules::OwnRowScroll(0, 0), 1);
}

TEST(RatingRules, MonthsCountFromJanuaryAsZeroAndWrapEveryTwelve) {
    EXPECT_EQ(RatingRules::MonthKey(0), "key.month.1");
    EXPECT_EQ(RatingRules::MonthKey(4), "key.month.5");
    EXPECT_EQ(RatingRules::MonthKey(11), "key.month.12");
    EXPECT_EQ(RatingRules::MonthKey(12), "key.month.1");
    // In C++ the remainder of -1 by 12 is -1, so a plain remainder would not reach December; a
    // negative month has to be brought back into range first.
    EXPECT_EQ(RatingRules::MonthKey(-1), "key.month.12");
}

TEST(RatingRows, TheContestsGlobalPageShowsTheAwardAndTheRegionalOneTheCount) {
    FContestRating rating;
    const auto record = New<FContestRatingListRecord>();
    record->nickName = "Ann";
    record->awardRunes = 2;
    record->awardDust = 1500;
    record->contestCount = 7;
    rating.topRecords = {record};
    const RatingRow global = RowsOf(rating, true).at(0);
    EXPECT_EQ(global.first, "2");
    EXPECT_EQ(global.second, "1.5K");
    const RatingRow regional = RowsOf(rating, false).at(0);
    EXPECT_EQ(regional.first, "7");
    EXPECT_EQ(regional.second, "");

    FWizardBattleRating duels;
    const auto duellist = New<FWizardBattleRatingListRecord>();
    duellist->winCount = 3;
    duellist->battleCount = 5;
    duellist->savedHealthRate = 62.5f;
    // The second record is left at its defaults, and such a blank entry becomes a separator
    // between groups of rows.
    duels.topRecords = {duellist, New<FWizardBattleRatingListRecord>()};
    const std::vector<RatingRow> rows = RowsOf(duels);
    EXPECT_EQ(rows.at(0).first, "3/5");
    EXPECT_EQ(rows.at(0).second, "62,5");
    EXPECT_TRUE(rows.at(1).IsSeparator());
}

TEST(RatingSelection, AClosedRatingIsOfferedOnlyToAnInternalUser) {
    FConfig config;
    config.collectorRatingButtonVisibleToAll = true;
    config.wizardRatingButtonVisibleToAll = false;
    config.contestRatingButtonVisibleToAll = true;
    // The middle flag is the closed one. An ordinary user loses that entry alone, and the vector
    // keeps its three places, so positions still identify the ratings.
    EXPECT_EQ(OfferedRatings(config, false), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(OfferedRatings(config, true), (std::vector<bool>{true, true, true}));
}

} // namespace
} // namespace KorvelithGo
