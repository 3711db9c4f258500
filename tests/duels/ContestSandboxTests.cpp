// The sandbox's contests against bots, asked through the client's own calls.

#include "game/duels/ContestController.h"
#include "game/duels/ContestPreparingController.h"
#include "game/duels/Register.h"
#include "game/duels/WizardBattleScreen.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FWizardBattleInfo.h"
#include "protocol/messages/GeoCoords.h"
#include "tests/shop/ShopTest.h"

namespace KorvelithGo {
namespace {

// Calls the sandbox through the client's services and lets time run until the answers are in.
// Contest turns the two kinds of reply into one contest, so the tests can compare replies of
// different calls directly.
class ContestSandbox : public SignedInTest {
protected:
    /// The reply's contest, or none; a refusal's cause lands in `refused`.
    template <class Reply>
    Ptr<FContestUpdate> Contest(Async<Ptr<Reply>> call) {
        Ptr<FContestUpdate> contest;
        // Cleared on every call, so a cause read afterwards can't be left over from an earlier
        // refusal.
        refused.clear();
        call.OnSuccess([&contest](Ptr<Reply> reply) {
                // An FUpdate is a bundle in which the contest is looked up, and it may hold none;
                // any other reply is taken as the contest itself.
                if constexpr (std::is_same_v<Reply, FUpdate>) {
                    if (reply) contest = reply->template FindFirst<FContestUpdate>();
                } else {
                    contest = reply;
                }
            })
            .OnFail([this](Ptr<FServiceError> error) { refused = error->cause; });
        // The callbacks write to the local contest by reference, so the reply has to arrive within
        // this second, before the function returns.
        RunSeconds(1);
        return contest;
    }

    Ptr<FContestUpdate> Create() {
        return Contest(Services::contest.CreateContestWithPassword(New<GeoCoords>(50.7, 6.1), std::nullopt));
    }

    std::string refused;
};

TEST_F(ContestSandbox, AcceptanceLapsesUnlessRepeatedAndTheContestStartsOnceAllHaveJoined) {
    const auto created = Create();
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->showContestScreen);
    EXPECT_EQ(created->stage, ContestStage::PREPARING);
    // The player and the first bot, which joins with the creation; that is enough for canStart.
    EXPECT_EQ(created->participantList.size(), 2u);
    EXPECT_TRUE(created->canStart);

    auto accepted = Contest(Services::contest.AcceptStartContest(true));
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(accepted->showContestScreen);
    EXPECT_EQ(accepted->participantList.at(0)->startAccepted, true);
    RunSeconds(4); // longer than the acceptance lasts without a repeat
    // Asks for the state without accepting again, since another acceptance would renew the one
    // that should have lapsed. Participant 0 is the player.
    const auto lapsed = Contest(Services::contest.GetContestUpdate(BuildingType::CONTEST, ClientScreen::WIZARD));
    ASSERT_TRUE(lapsed);
    EXPECT_EQ(lapsed->participantList.at(0)->startAccepted, false);
    EXPECT_TRUE(lapsed->canStart);

    // Each pass takes the one second that Contest runs, so acceptance is renewed well before it
    // lapses while the bots join. The bound of 12 ends the loop if the contest never starts; the
    // checks below then fail.
    for (int repeat = 0; repeat < 12 && accepted->stage == ContestStage::PREPARING; ++repeat)
        accepted = Contest(Services::contest.AcceptStartContest(true));
    EXPECT_EQ(accepted->stage, ContestStage::PROGRESS);
    EXPECT_EQ(accepted->participantList.size(), 4u);
    EXPECT_TRUE(accepted->pendingBattle);
}

TEST_F(ContestSandbox, AWinWithNothingFoughtCountsOnlyForADeveloperAndItsReplyOpensTheContest) {
    Create();
    Ptr<FContestUpdate> contest;
    // The contest is null before the first pass, so that case has to count as not yet started.
    for (int repeat = 0; repeat < 15 && (!contest || contest->stage == ContestStage::PREPARING); ++repeat)
        contest = Contest(Services::contest.AcceptStartContest(true));
    ASSERT_TRUE(contest && contest->pendingBattle);
    // Copied out, because the later reply replaces the contest and its pending battle moves on.
    const std::string opponent = *contest->pendingBattle;

    Ptr<FFightUpdate> fight;
    // The second call is made only when the first has answered, as it needs the id of a creature.
    // Both write into fight by reference, so the two seconds below must cover the two replies in
    // turn.
    Services::contest.GetPossibleAttackers().OnSuccess([&fight, opponent](Ptr<FUserCreaturesList> list) {
        Services::contest.StartContestBattle({list->userCreatures.at(0)->id}, opponent)
            .OnSuccess([&fight](Ptr<FFightUpdate> started) { fight = started; });
    });
    RunSeconds(2);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->defenderNickname, opponent);
    // Carries the battle's id and nothing of a fight, which the server refuses with
    // WRONG_FIGHTERS.
    const auto request = New<FFightRequest>();
    request->battleId = fight->battleId;
    EXPECT_FALSE(Contest(Services::contest.FinishContestBattle(request, opponent)));
    EXPECT_EQ(refused, "WRONG_FIGHTERS");

    server.Command("developer ON");
    // The very same request, now accepted: the refusal before it left the battle open.
    const auto finished = Contest(Services::contest.FinishContestBattle(request, opponent));
    ASSERT_TRUE(finished);
    EXPECT_TRUE(finished->showContestScreen);
    ASSERT_FALSE(finished->battles.empty());
    EXPECT_TRUE(std::ranges::any_of(finished->battles, [&](const auto& battle) {
        return battle->isMyBattle && battle->victory && battle->nicknameOpponent == opponent;
    }));
    // Either none or another opponent, as the one just beaten must not come up again.
    EXPECT_NE(finished->pendingBattle, opponent);
}

TEST_F(ContestSandbox, HoldingStartRepeatsTheAcceptanceWhileTheListIsRebuiltAndTheReleaseWithdrawsItOnce) {
    RegisterDuels();
    if (GameObject* ok = scene.Find("Ok")) Tap(*ok); // the message of the start
    Create(); // the first bot joins with the creation, so the owner may start at once
    const auto joined = Contest(Services::contest.GetContestUpdate(BuildingType::CONTEST, ClientScreen::WIZARD));
    ASSERT_TRUE(joined && joined->canStart);
    auto& lobby = context.ShowScreen<WizardBattleScreen>(Prefabs::screens[ClientScreen::WIZARD]);
    lobby.ShowContest(joined);
    RunSeconds(0.5);
    ContestController* contest = context.ContestController();
    ASSERT_TRUE(contest);
    ContestStartButton& start = *contest->PreparingPanel->StartBtn;
    // Counts the recorded calls by the text of their arguments, so "[true]" is an acceptance and
    // "[false]" its withdrawal.
    const auto accepted = [this](const char* answer) {
        return std::ranges::count(Calls("ContestMapService.acceptStartContest"), answer);
    };
    // Worked out once and used for both press and release, so the finger lifts exactly where it
    // went down.
    const Vec2 where = CenterOf(start.Object());
    Touch(where, true);
    RunSeconds(2.5); // a bot joins meanwhile, and every reply rebuilds the list beside the button
    EXPECT_TRUE(start.IsButtonPressed());
    // The player, the first bot and the one that joined during the hold. The press has to survive
    // the rebuilding that this join causes.
    EXPECT_EQ(contest->LastUpdate()->participantList.size(), 3u);
    EXPECT_GE(accepted("[true]"), 3); // one a second of contestAcceptStartPeriod
    EXPECT_EQ(accepted("[false]"), 0);
    Touch(where, false);
    RunSeconds(3);
    // Three seconds give a repeated withdrawal time to show; there must be just one.
    EXPECT_EQ(accepted("[false]"), 1);
    // A further three seconds with no new acceptance show that the repeating stopped with the
    // release.
    const auto before = accepted("[true]");
    RunSeconds(3);
    EXPECT_EQ(accepted("[true]"), before);
}

TEST_F(ContestSandbox, ADuelStartsOnlyUnderTheIdThatFindingItGave) {
    // The answer is optional so that no reply can be told from a reply of false; a refusal leaves
    // it empty and puts the cause in refused.
    const auto started = [this](const std::string& battleId) {
        std::optional<bool> answer;
        refused.clear();
        Services::battle.StartedWizardBattle(battleId)
            .OnSuccess([&answer](bool value) { answer = value; })
            .OnFail([this](Ptr<FServiceError> error) { refused = error->cause; });
        RunSeconds(1);
        return answer;
    };
    EXPECT_EQ(started("duel-1"), std::nullopt);
    EXPECT_EQ(refused, "NO_BATTLE");

    Ptr<FFightUpdate> fight;
    Services::battle.GetPossibleWizardAttackers().OnSuccess([&fight](Ptr<FUserCreaturesList> list) {
        Services::battle.FindWizardBattle({list->userCreatures.at(0)->id}).OnSuccess([&fight](Ptr<FFightUpdate> found) {
            fight = found;
        });
    });
    RunSeconds(2);
    ASSERT_TRUE(fight && !fight->battleId.empty());
    // A battle exists by now, yet a wrong id is still refused, and the right id works straight
    // after that refusal.
    EXPECT_EQ(started(fight->battleId + "x"), std::nullopt);
    EXPECT_EQ(refused, "NO_BATTLE");
    EXPECT_EQ(started(fight->battleId), true);
}

TEST_F(ContestSandbox, BelowTheirLevelsDuelsAndContestsAreRefusedWithTheLevelTheyOpenAt) {
    server.Command("level 3");
    // Gives the cause and, if there is one, its first argument, as in "CONTEST_LEVEL_TOO_LOW 6".
    // The text stays "answered" unless the call fails within the second. A template, since each
    // service replies with a type of its own.
    const auto refusal = [this]<class T>(Async<T> call) {
        std::string said = "answered";
        call.OnFail([&said](Ptr<FServiceError> error) {
            said = error->cause + (error->args.empty() ? "" : " " + error->args.at(0).ToString());
        });
        RunSeconds(1);
        return said;
    };
    EXPECT_EQ(refusal(Services::battle.GetWizardBattleInfo()), "WIZARD_BATTLE_LEVEL_TOO_LOW 4");
    EXPECT_EQ(refusal(Services::battle.GetPossibleWizardAttackers()), "WIZARD_BATTLE_LEVEL_TOO_LOW 4");
    EXPECT_EQ(refusal(Services::battle.FindWizardBattle({"creature-1"})), "WIZARD_BATTLE_LEVEL_TOO_LOW 4");
    EXPECT_EQ(refusal(Services::battle.BuyExtraWizardBattles("duel_three")), "WIZARD_BATTLE_LEVEL_TOO_LOW 4");
    EXPECT_EQ(refusal(Services::contest.CreateContestWithPassword(New<GeoCoords>(50.7, 6.1), std::nullopt)),
              "CONTEST_LEVEL_TOO_LOW 6");
    EXPECT_EQ(refusal(Services::contest.JoinContestWithPassword(New<GeoCoords>(50.7, 6.1), "point", std::nullopt)),
              "CONTEST_LEVEL_TOO_LOW 6");

    // Level 6 meets both limits, 4 for duels and 6 for contests.
    server.Command("level 6");
    EXPECT_EQ(refusal(Services::battle.GetWizardBattleInfo()), "answered");
    EXPECT_EQ(refusal(Services::contest.CreateContestWithPassword(New<GeoCoords>(50.7, 6.1), std::nullopt)),
              "answered");
}

} // namespace
} // namespace KorvelithGo
