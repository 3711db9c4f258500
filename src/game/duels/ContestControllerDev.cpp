/*
 * Runs a contest from plain buttons: each update rewrites the text and picks the visible buttons,
 * and each button sends a request whose answer goes through Apply. The debug battle is a chain of
 * steps, in which the possible attackers are fetched, all of them are sent to start a battle, a
 * dialog asks for the outcome, and that answer is sent as the result. The stored update supplies
 * the opponent's name to that chain and the stage to the close button.
 */
#include "game/duels/ContestControllerDev.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/duels/ContestProgressController.h"
#include "game/duels/ContestRules.h"
#include "game/duels/WizardBattleScreen.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/widgets/TextTimer.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

void ContestControllerDev::OnStart() {
    StartBtn->onClick.AddListener(Bind(this, &ContestControllerDev::OnStartClick));
    SurrenderBtn->onClick.AddListener(Bind(this, &ContestControllerDev::OnSurrenderClick));
    CloseBtn->onClick.AddListener(Bind(this, &ContestControllerDev::OnCloseClick));
    StartBattleBtn->onClick.AddListener(Bind(this, &ContestControllerDev::OnStartBattleClick));
    DebugStartBattleBtn->onClick.AddListener(Bind(this, &ContestControllerDev::OnDebugStartBattleClick));
}

void ContestControllerDev::HandleContestUpdate(const Ptr<FContestUpdate>& update) {
    contestUpdate = update;
    if (update->hideContestScreen) return CloseScreen();
    // The start button and the owner line share one place in the logic: this default shows the
    // owner, and the branch below swaps the two, so exactly one of them is visible after an
    // update.
    StartBtn->Object().SetActive(false);
    OwnerInfo->Object().SetActive(true);
    OwnerInfo->SetText("Owner: " + update->ownerNickname);
    // The timer is handed GetContestUpdate, so the panel can fetch a new state without a click.
    InitParticipantTtlTimer(*ExpirationTimer, *update, Bind(this, &ContestControllerDev::GetContestUpdate));
    if (update->stage == ContestStage::PREPARING && update->canStart) {
        OwnerInfo->Object().SetActive(false);
        StartBtn->Object().SetActive(true);
    }
    ContestInfo->SetText(ContestRules::DeveloperText(*update, UserProfile::userInfo->nickname));
    // The three battle buttons and the close button exclude each other. A player in the progress
    // stage with no pending opponent sees only the close button, which then closes without
    // leaving.
    const bool fighting = update->stage == ContestStage::PROGRESS && update->pendingBattle;
    SurrenderBtn->Object().SetActive(fighting);
    StartBattleBtn->Object().SetActive(fighting);
    DebugStartBattleBtn->Object().SetActive(fighting);
    CloseBtn->Object().SetActive(!fighting);
    // Ends the lock that the click handlers set before their requests.
    EnableButtons(true);
}

void ContestControllerDev::EnableButtons(bool enable) {
    // Hidden buttons are set too, so one that a later update shows is already in the right state.
    for (Button* button : {&*StartBtn, &*SurrenderBtn, &*CloseBtn, &*StartBattleBtn, &*DebugStartBattleBtn})
        button->SetInteractable(enable);
}

void ContestControllerDev::HandleError(Ptr<FServiceError> error) {
    EnableButtons(true);
    // Overrides the hiding done while a battle is pending, so a failed request still leaves a way
    // out.
    CloseBtn->Object().SetActive(true);
    FadeNotification::ShowError(error);
}

void ContestControllerDev::CloseScreen() {
    if (screen) screen->CloseBattles();
}

std::optional<std::string> ContestControllerDev::GetOpponentNickname() const {
    // Empty in two cases: before the first update, and when the update names no pending battle.
    return contestUpdate ? contestUpdate->pendingBattle : std::nullopt;
}

void ContestControllerDev::GetContestUpdate() {
    RefreshContest(*this, [this] { CloseScreen(); });
}

void ContestControllerDev::Apply(Ptr<FUpdate> update) {
    if (update) update->OnServerUpdate();
}

void ContestControllerDev::OnStartClick() {
    // Apply does not unlock the buttons. After a success they stay locked until the next
    // HandleContestUpdate; after a failure HandleError unlocks them.
    EnableButtons(false);
    Services::contest.StartContest()
        .OnSuccess(Bind(this, &ContestControllerDev::Apply))
        .OnFail(Bind(this, &ContestControllerDev::HandleError));
}

void ContestControllerDev::OnCloseClick() {
    // In the progress stage the contest goes on without the panel, so no leave request is sent.
    if (contestUpdate && contestUpdate->stage == ContestStage::PROGRESS) return CloseScreen();
    EnableButtons(false);
    Services::contest.LeaveContest()
        .OnSuccess(Bind(this,
                        [this](Ptr<FUpdate> update) {
                            // The answer is applied before the screen closes, while this panel is
                            // still in use.
                            Apply(update);
                            CloseScreen();
                        }))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            HandleError(error);
            CloseScreen();
        }));
}

void ContestControllerDev::OnSurrenderClick() {
    ModalDialog::Show(Localized("key.contest.surrenderConfirmationQuestion"), Bind(this, [this] {
                          // The lock is set inside the confirmation, so a player who declines
                          // finds the buttons still usable.
                          EnableButtons(false);
                          Services::contest.SurrenderContest()
                              .OnSuccess(Bind(this, &ContestControllerDev::Apply))
                              .OnFail(Bind(this, &ContestControllerDev::HandleError));
                      }));
}

void ContestControllerDev::OnStartBattleClick() {
    if (screen) screen->OpenAttackersPanel();
}

void ContestControllerDev::OnDebugStartBattleClick() {
    Services::contest.GetPossibleAttackers()
        .OnSuccess(Bind(this, &ContestControllerDev::OnDebugAttackers))
        .OnFail(Bind(this, &ContestControllerDev::HandleError));
}

void ContestControllerDev::OnDebugAttackers(Ptr<FUserCreaturesList> list) {
    std::vector<std::string> ids;
    // No choice is offered here: every creature the server lists as a possible attacker goes into
    // the battle.
    for (const Ptr<FUserCreature>& creature : list->userCreatures)
        ids.push_back(creature->id);
    Services::contest.StartContestBattle(ids, GetOpponentNickname().value_or(""))
        .OnSuccess(Bind(this, &ContestControllerDev::OnDebugBattle))
        .OnFail(Bind(this, &ContestControllerDev::HandleError));
}

void ContestControllerDev::OnDebugBattle(Ptr<FFightUpdate> fight) {
    // Both answers capture the fight, which keeps its battle id available until the dialog is
    // answered.
    ModalDialog::Show("(DEBUG) The battle vs " + GetOpponentNickname().value_or("") + ".\nDid you win?",
                      Bind(this, [this, fight] { FinishDebugBattle(fight, true); }),
                      Bind(this, [this, fight] { FinishDebugBattle(fight, false); }));
}

void ContestControllerDev::FinishDebugBattle(const Ptr<FFightUpdate>& fight, bool victory) {
    const auto request = New<FFightRequest>();
    request->battleId = fight->battleId;
    // The outcome travels only in this flag: answering yes sends false, and answering no sends
    // true, which reports the loss as leaving the battle.
    request->leaveBattle = !victory;
    Services::contest.FinishContestBattle(request, GetOpponentNickname().value_or(""))
        .OnSuccess(Bind(this, &ContestControllerDev::Apply))
        .OnFail(Bind(this, &ContestControllerDev::HandleError));
}

} // namespace KorvelithGo
