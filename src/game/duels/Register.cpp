/*
 * Connects the duel feature to the rest of the game: registration installs the views and plugs in
 * a contest-screen implementation that forwards to whatever the game context holds at the time.
 * One lobby screen serves both modes, so opening it for duels or for a contest differs only in the
 * call made on it in the ShowScreen callback.
 */
#include "game/duels/Register.h"

#include "game/duels/ContestController.h"
#include "game/duels/DuelViews.h"
#include "game/duels/WizardBattleScreen.h"
#include "game/ratings/ContestRatingAwardController.h"
#include "protocol/messages/FContestRatingAward.h"
#include "protocol/messages/FWizardBattleInfo.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/ContestPrompts.h"

namespace KorvelithGo {
namespace {

const GameObjectAsset lobby = Prefabs::screens[ClientScreen::WIZARD];

class DuelScreens final : public ContestScreens {
public:
    // True only when the lobby is the screen on show and is in contest mode. This and the next two
    // queries answer false without a game context; the handlers after them need one.
    bool IsContestScreenShown() const override {
        const class WizardBattleScreen* screen = GameContext::i ? GameContext::i->WizardBattleScreen() : nullptr;
        return screen && GameContext::i->IsScreenShown(lobby) && screen->IsContest();
    }
    bool CanShowSuddenDialog() const override { return GameContext::i && GameContext::i->CanShowSuddenDialog(); }
    bool IsBattleScreenShown() const override {
        return GameContext::i && GameContext::i->GetShownScreen() == ClientScreen::BATTLE;
    }
    void HandleContestUpdate(const Ptr<FContestUpdate>& update) override {
        // With no contest controller at hand the update is dropped here.
        if (class ContestController* contest = GameContext::i->ContestController())
            contest->HandleContestUpdate(update);
    }
    void ShowContestScreen(const Ptr<FContestUpdate>& update) override {
        // The update is captured by value, so the callback holds its own reference however late it
        // runs.
        GameContext::i->ShowScreen(
            lobby, [update](GameObject& screen) { screen.Get<class WizardBattleScreen>().ShowContest(update); });
    }
    void ShowAwardScreen(const Ptr<FContestRatingAward>& award) override {
        GameContext::i->FlashingPanelChange([award] { GameContext::i->ContestRatingAwardPanel().Show(award); });
    }
};

} // namespace

void RegisterDuels() {
    RegisterDuelViews();
    ContestScreens::Plug(std::make_unique<DuelScreens>());
}

namespace Duels {

void OpenLobby(DialogBehaviour& asker) {
    Services::battle.GetWizardBattleInfo()
        .OnSuccess([asker = Ref(&asker)](Ptr<FWizardBattleInfo> info) {
            // The asker may be gone or hidden once the answer comes; the fetched info is then
            // discarded.
            if (!asker || !asker->IsActive()) return;
            GameContext::i->ShowScreen(
                lobby, [info](GameObject& screen) { screen.Get<class WizardBattleScreen>().Prepapre(info); });
        })
        .OnFail(FadeNotification::ShowError);
}

} // namespace Duels
} // namespace KorvelithGo
