/*
 * Checks the rules of duels and contests as plain functions from messages to texts, rows and
 * flags, with no screen, server or clock. Each test fills in a message by hand, asks a rule and
 * compares the answer. Several tests then change that same message and ask again, so the steps
 * within a test depend on their order and on the fields set earlier. The contest tests share
 * Stats, which makes a row of the standings.
 */
#include "game/duels/ContestRules.h"
#include "game/duels/DuelRules.h"
#include "protocol/messages/ExtraPack.h"
#include "protocol/messages/FContestBattle.h"
#include "protocol/messages/FContestParticipant.h"
#include "protocol/messages/FContestStats.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FShopConfig.h"
#include "protocol/messages/FWizardBattleInfo.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

TEST(DuelRules, TheAllowanceCountsTheVideosDuelsAndMayGoNegative) {
    FWizardBattleInfo info;
    info.limit = 3;
    info.adsExtraBattles = 2;
    info.used = 4;
    // The allowance is 3 + 2 = 5, of which 4 are used, so 1 is left. With 7 used it reads 5 - 7 =
    // -2 and is not raised to 0.
    EXPECT_EQ(DuelRules::FreeBattlesText(info), "1 / 5");
    info.used = 7;
    EXPECT_EQ(DuelRules::FreeBattlesText(info), "-2 / 5");
}

TEST(DuelRules, PacksWithoutDuelsAreNotListedAndTheirPriceChoosesVideoOrCoins) {
    FShopConfig config;
    const auto pack = [](int battles, int price) {
        const auto made = New<ExtraPack>();
        made->wizardBattles = battles;
        made->price = price;
        return made;
    };
    config.extraPacks.insert({"video", pack(1, -1)});
    config.extraPacks.insert({"none", pack(0, 10)});
    config.extraPacks.insert({"gift", pack(2, 0)});
    config.extraPacks.insert({"five", pack(5, 100)});
    // "none" is dropped for its 0 duels although it has a price. The rest keep the order they were
    // inserted in; sorted by name they would read five, gift, video.
    EXPECT_EQ(DuelRules::ListedPacks(config), (std::vector<std::string>{"video", "gift", "five"}));

    using enum DuelRules::PackPurchase;
    // The price comes first, then the coins the player has. A price of -1 means a video whatever
    // the coins; a free pack is still asked about, and having exactly the price is enough.
    EXPECT_EQ(DuelRules::ChoosePurchase(-1, 0), Video);
    EXPECT_EQ(DuelRules::ChoosePurchase(0, 0), Ask);
    EXPECT_EQ(DuelRules::ChoosePurchase(100, 100), Ask);
    EXPECT_EQ(DuelRules::ChoosePurchase(100, 99), TooFewCoins);
}

TEST(DuelRules, ADuelVideoIsAvailableOnlyBelowItsDailyLimit) {
    EXPECT_FALSE(DuelRules::IsDuelVideoAvailable(nullptr));
    FRewardedVideoUpdate videos;
    EXPECT_FALSE(DuelRules::IsDuelVideoAvailable(&videos));
    const auto duel = New<FRewardedVideoOption>();
    duel->rewardId = "duel";
    duel->dailyLimit = 3;
    duel->watchedToday = 2;
    // The list holds the same option as duel, so raising watchedToday below changes what the rule
    // sees. At 2 of 3 the video is available, at 3 of 3 no longer.
    videos.options = {duel};
    EXPECT_TRUE(DuelRules::IsDuelVideoAvailable(&videos));
    duel->watchedToday = 3;
    EXPECT_FALSE(DuelRules::IsDuelVideoAvailable(&videos));
}

// The wins and losses are those of battles the participant began; winAsOpponentCount is left alone
// and is set by hand where a test needs it.
Ptr<FContestStats> Stats(std::string name, int wins, int losses, bool me = false, float score = 0) {
    const auto stats = New<FContestStats>();
    stats->nickname = std::move(name);
    stats->winCount = wins;
    stats->lostCount = losses;
    stats->isMyself = me;
    stats->gainedScore = score;
    return stats;
}

TEST(ContestRules, EachStageShowsItsPanelAndOnlyAPendingBattleHidesTheCloseButton) {
    FContestUpdate update;
    // Reads update by reference, so every call lays out its current state. The flags stand in the
    // order preparing, progress, completed, results, close button.
    const auto layout = [&update] {
        const ContestRules::Layout shown = ContestRules::LayOut(update);
        return std::vector<bool>{shown.preparing, shown.progress, shown.completed, shown.results, shown.closeButton};
    };
    update.stage = ContestStage::PREPARING;
    EXPECT_EQ(layout(), (std::vector<bool>{true, false, false, false, true}));
    update.stage = ContestStage::PROGRESS;
    // In progress but with no battle waiting, the player sees the completed panel already.
    EXPECT_EQ(layout(), (std::vector<bool>{false, false, true, false, true}));
    update.pendingBattle = "Dan";
    EXPECT_EQ(layout(), (std::vector<bool>{false, true, false, false, false}));
    // The pending battle against Dan is still set, yet the close button is back: it counts only
    // during PROGRESS.
    update.stage = ContestStage::COMPLETED;
    EXPECT_EQ(layout(), (std::vector<bool>{false, false, true, true, true}));
}

TEST(ContestRules, ThePlaceIsThePlayersRowInTheServersOrderAndNoRowHasNoPlace) {
    FContestUpdate update;
    // Bob is third although his score is the only one above 0, so the place comes from the
    // position in the list and not from the scores.
    update.stats = {Stats("Ann", 3, 0), Stats("Cid", 2, 1), Stats("Bob", 1, 2, true, 4.5f), Stats("Dan", 0, 3)};
    const auto placing = ContestRules::PlayerPlacing(update);
    ASSERT_TRUE(placing);
    EXPECT_EQ(placing->place, 3);
    EXPECT_FLOAT_EQ(placing->score, 4.5f);
    // Index 2 is Bob's row; without it there is no placing at all, not a place of 0.
    update.stats.erase(update.stats.begin() + 2);
    EXPECT_FALSE(ContestRules::PlayerPlacing(update));
}

TEST(ContestRules, TheBattleListShowsFoughtThenPendingThenTheOpponentsStillToMeet) {
    FContestUpdate update;
    for (const char* name : {"Ann", "Bob", "Cid", "Dan"}) {
        const auto participant = New<FContestParticipant>();
        participant->nickname = name;
        update.participantList.push_back(participant);
    }
    const auto fought = New<FContestBattle>();
    fought->isMyBattle = true;
    fought->nicknameOpponent = "Cid";
    const auto theirs = New<FContestBattle>();
    theirs->nicknameOpponent = "Ann";
    // The first battle names Ann but isn't the player's, so she still counts as an opponent to
    // meet. Of four participants Bob himself is left out, which makes three rows.
    update.battles = {theirs, fought};
    update.pendingBattle = "Dan";
    const std::vector<ContestRules::ProgressRow> rows = ContestRules::BattleList(update, "Bob");
    ASSERT_EQ(rows.size(), 3u);
    using Kind = ContestRules::ProgressRow::Kind;
    EXPECT_EQ(rows[0].kind, Kind::Fought);
    EXPECT_EQ(rows[0].nickname, "Cid");
    EXPECT_EQ(rows[1].kind, Kind::Pending);
    EXPECT_EQ(rows[1].nickname, "Dan");
    EXPECT_EQ(rows[2].kind, Kind::Remaining);
    EXPECT_EQ(rows[2].nickname, "Ann");
}

TEST(ContestRules, AParticipantIsFinishedOnceWinsAndLossesReachItsBattles) {
    // One win and one loss make 2 battles of 3, a share of 2/3; a second win brings it to 3 and
    // finishes.
    EXPECT_FALSE(ContestRules::HasFinished(*Stats("Ann", 1, 1), 3));
    EXPECT_FLOAT_EQ(ContestRules::ProgressShare(*Stats("Ann", 1, 1), 3), 2.0f / 3);
    EXPECT_TRUE(ContestRules::HasFinished(*Stats("Ann", 2, 1), 3));
}

TEST(ContestRules, TheDeveloperTextTellsEachStage) {
    FContestUpdate update;
    const auto ann = New<FContestParticipant>();
    ann->nickname = "Ann";
    update.participantList = {ann};
    EXPECT_EQ(ContestRules::DeveloperText(update, "Bob"), "Participants:\n- Ann\n");

    update.stage = ContestStage::PROGRESS;
    update.totalBattlesCount = 6;
    update.userBattlesCount = 2;
    const auto mine = New<FContestBattle>();
    mine->isMyBattle = true;
    // Two battles fought of 6 give "2/6" overall, and the one marked as the player's, of 2, gives
    // "1/2".
    update.battles = {mine, New<FContestBattle>()};
    // Made without the mark for the player, so the "(me)" in the text comes from the name "Bob"
    // handed to DeveloperText. The number in brackets after the wins is winAsOpponentCount, here
    // 2.
    const auto bob = Stats("Bob", 1, 0);
    bob->winAsOpponentCount = 2;
    update.stats = {bob, Stats("Ann", 0, 1)};
    update.pendingBattle = "Ann";
    EXPECT_EQ(ContestRules::DeveloperText(update, "Bob"),
              "Overall Progress: 2/6\nPlayer's Progress: 1/2\n\nCurrent Rates:\n"
              "- (me)Bob - won: 1 (2), lost: 0 (0)\n- Ann - won: 0 (0), lost: 1 (0)\n\nPending battle vs Ann");

    // The pending battle is still set, but the text of a finished contest leaves it out, along
    // with the progress lines.
    update.stage = ContestStage::COMPLETED;
    EXPECT_EQ(ContestRules::DeveloperText(update, "Bob"),
              "Contest is finished\n\nRates:\n- (me)Bob - won: 1 (2), lost: 0 (0)\n- Ann - won: 0 (0), lost: 1 (0)\n");
}

} // namespace
} // namespace KorvelithGo
