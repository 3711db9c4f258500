// The contest panels on the lobby, handed updates as the server would send them; nobody answers the calls.

#include "engine/input/PointerRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/duels/ContestCompletedController.h"
#include "game/duels/ContestController.h"
#include "game/duels/ContestControllerDev.h"
#include "game/duels/ContestProgressController.h"
#include "game/duels/DuelViews.h"
#include "game/duels/WizardBattleScreen.h"
#include "protocol/messages/FContestStats.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "shell/widgets/TextTimer.h"
#include "state/UserProfile.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

// Opens the duel screen with the player signed on as Bob, and counts the requests that go out.
// Tests feed it updates made by Update, then run two frames before looking at the panels.
class ContestPanel : public ShellTest {
protected:
    ContestPanel() {
        RegisterDuelViews();
        UserProfile::userInfo->nickname = "Bob";
        Services::Subscribe(Bind(&context, [this](RequestStatus status) {
            // A request reports several statuses; counting START alone counts each request once.
            if (status == RequestStatus::START) ++requests;
        }));
        screen = context.ShowScreen<WizardBattleScreen>(Screen(ClientScreen::WIZARD));
        RunFrames(2);
    }

    // Makes a contest with two rows, Ann with 10 points and then Bob, the player, with 2.5, so
    // Bob's place is 2 and his row is the last. No pending battle, owner or right to start is set;
    // tests add those themselves.
    static Ptr<FContestUpdate> Update(ContestStage stage, std::string id = "c1") {
        const auto update = New<FContestUpdate>();
        update->contestId = std::move(id);
        update->stage = stage;
        update->userBattlesCount = 1;
        for (const auto& [name, me] : {std::pair{"Ann", false}, {"Bob", true}}) {
            const auto stats = New<FContestStats>();
            stats->nickname = name;
            stats->isMyself = me;
            stats->gainedScore = me ? 2.5f : 10;
            update->stats.push_back(stats);
        }
        return update;
    }

    ContestController& Contest() { return *screen->contest; }
    bool Shown(const Component& panel) { return panel.Object().IsActive(); }

    Ref<WizardBattleScreen> screen;
    int requests = 0;
};

TEST_F(ContestPanel, ResultsShowOnceAContestAndStandingsWithoutThePlayersRowSkipThem) {
    const auto withoutMe = Update(ContestStage::COMPLETED);
    // Drops Bob's row, the last one. The contest keeps the id "c1", and the results still show for
    // that id below, so an update without the player's row doesn't use up the one showing.
    withoutMe->stats.pop_back();
    screen->ShowContest(withoutMe);
    RunFrames(2);
    EXPECT_TRUE(Shown(*Contest().CompletedPanel));
    EXPECT_FALSE(Shown(*Contest().ResultsPanel));

    Contest().HandleContestUpdate(Update(ContestStage::COMPLETED));
    RunFrames(2);
    ASSERT_TRUE(Shown(*Contest().ResultsPanel));
    EXPECT_EQ(Contest().ResultsPanel->PlaceMessage->GetText(), "You finished a contest in place 2.");
    Contest().ResultsPanel->OnCloseClick();
    // The same id after the results were closed: they stay closed. The new id "c2" further down
    // brings them back.
    Contest().HandleContestUpdate(Update(ContestStage::COMPLETED));
    RunFrames(2);
    EXPECT_FALSE(Shown(*Contest().ResultsPanel));
    Contest().HandleContestUpdate(Update(ContestStage::COMPLETED, "c2"));
    RunFrames(2);
    EXPECT_TRUE(Shown(*Contest().ResultsPanel));
}

TEST_F(ContestPanel, GoWithoutAPendingBattleSendsNothingClosesTheAttackersAndCanBePressedAgain) {
    const auto pending = Update(ContestStage::PROGRESS);
    // With a pending battle the progress panel is up and the close button is hidden; the next
    // update, which has none, reverses both.
    pending->pendingBattle = "Ann";
    screen->ShowContest(pending);
    RunFrames(2);
    EXPECT_TRUE(Shown(*Contest().ProgressPanel));
    EXPECT_FALSE(Contest().CloseBtn->Object().IsActive());
    EXPECT_EQ(Contest().PendingOpponent(), "Ann");

    Contest().HandleContestUpdate(Update(ContestStage::PROGRESS));
    RunFrames(2);
    EXPECT_FALSE(Shown(*Contest().ProgressPanel));
    EXPECT_TRUE(Contest().CloseBtn->Object().IsActive());
    screen->attackersPanel->SetActive(true);
    // Taken after the screen and its panels have settled, so a difference can come only from
    // StartBattle.
    const int before = requests;
    screen->StartBattle();
    RunFrames(2);
    EXPECT_EQ(requests, before);
    EXPECT_FALSE(screen->attackersPanel->IsActive());
    // The button must not stay locked after a press that sent nothing, or the player couldn't try
    // again.
    EXPECT_TRUE(screen->GoButton->IsInteractable());
}

TEST_F(ContestPanel, TheCloseButtonLeavesAContestThatHasNotBegunOnce) {
    screen->ShowContest(Update(ContestStage::PREPARING));
    RunFrames(2);
    ASSERT_TRUE(Contest().CloseBtn->Object().IsActive());
    // Empties the log of what the setup left there, so the warnings read after the click belong to
    // the click.
    log.TakeWarnings();
    PointerRouter::Click(Contest().CloseBtn->Object());
    RunFrames(2);
    const std::vector<std::string> warnings = log.TakeWarnings();
    // Exactly one and not at least one: a close button wired up twice would send the call twice
    // and still seem to work.
    EXPECT_EQ(
        std::ranges::count_if(
            warnings, [](const std::string& warning) { return warning.find("Method: leaveContest") != warning.npos; }),
        1);
    // Takes out the faults that the click left in the log, without checking them.
    log.TakeFaults();
}

TEST_F(ContestPanel, TheDeveloperPanelShowsTheFightButtonsOnlyForAPendingBattle) {
    GameObject& root = GameObject::Create("DeveloperContest");
    auto& panel = root.Add<ContestControllerDev>();
    // Stand in for a prefab: each helper adds a named child with one component, and the panel's
    // fields are pointed at them by hand. All of them are set before the first frame runs, so the
    // panel never runs a frame with a field unset.
    const auto text = [&root](const char* name) -> Text& { return root.AddChild(name).Add<Text>(); };
    const auto button = [&root](const char* name) -> Button& { return root.AddChild(name).Add<Button>(); };
    panel.OwnerInfo = text("Owner");
    panel.ContestInfo = text("Info");
    panel.ExpirationTimer = root.AddChild("Timer").Add<TextTimer>();
    panel.StartBtn = button("Start");
    panel.SurrenderBtn = button("Surrender");
    panel.CloseBtn = button("Close");
    panel.StartBattleBtn = button("Fight");
    panel.DebugStartBattleBtn = button("Debug");
    RunFrames(1);

    const auto pending = Update(ContestStage::PROGRESS);
    pending->pendingBattle = "Ann";
    pending->ownerNickname = "Ann";
    panel.HandleContestUpdate(pending);
    EXPECT_EQ(panel.OwnerInfo->GetText(), "Owner: Ann");
    // Compares only the end, since the standings and progress come before the line on the pending
    // battle.
    EXPECT_TRUE(panel.ContestInfo->GetText().ends_with("\nPending battle vs Ann"));
    EXPECT_TRUE(panel.SurrenderBtn->Object().IsActive());
    EXPECT_FALSE(panel.CloseBtn->Object().IsActive());

    // A fresh update, not a changed one: it has no owner and no pending battle, which is why the
    // owner's line goes and GetOpponentNickname has nothing to give.
    const auto preparing = Update(ContestStage::PREPARING);
    preparing->canStart = true;
    panel.HandleContestUpdate(preparing);
    EXPECT_TRUE(panel.StartBtn->Object().IsActive());
    EXPECT_FALSE(panel.OwnerInfo->Object().IsActive());
    EXPECT_FALSE(panel.SurrenderBtn->Object().IsActive());
    EXPECT_TRUE(panel.CloseBtn->Object().IsActive());
    EXPECT_EQ(panel.GetOpponentNickname(), std::nullopt);
}

} // namespace
} // namespace KorvelithGo
