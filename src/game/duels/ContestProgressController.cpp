/*
 * Turns each contest update into a countdown, a rebuilt list of rows and enabled buttons, and
 * sends the player's choices to Services::contest. HandleContestUpdate has to store an update
 * before a battle request can name its opponent, because GetOpponentNickname reads the stored one.
 * Rows are made from ItemTemplate and filled by one of three Setup methods, chosen by the kind
 * that ContestRules::BattleList gives. The panel's own failed requests end in Failed, which passes
 * them to the contest controller.
 */
#include "game/duels/ContestProgressController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/duels/ContestController.h"
#include "game/duels/ContestRules.h"
#include "protocol/messages/FContestBattle.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/widgets/TextTimer.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Utils.h"

namespace KorvelithGo {

void InitParticipantTtlTimer(TextTimer& timer, const FContestUpdate& update, Action onExpire) {
    // onExpire is not passed on when no time is left: an update without time would otherwise lead
    // to a fetch, whose answer may again have no time, and so on.
    if (update.participantTtl > 0)
        timer.Init(update.participantTtl, std::move(onExpire));
    else
        timer.Init(0, [] {});
}

void RefreshContest(Component& owner, Action left) {
    // The action is moved into the success handler because the answer comes after this function
    // has returned. A failed request does not run it, so an error is not taken for the player
    // having left.
    Services::contest.GetContestUpdate(BuildingType::CONTEST, ClientScreen::WIZARD)
        .OnSuccess(Bind(&owner,
                        [left = std::move(left)](Ptr<FContestUpdate> update) {
                            if (update)
                                update->Handle();
                            else
                                left();
                        }))
        .OnFail(FadeNotification::ShowError);
}

// A row
// ----------------------------------------------------------------------------------------------------------------

std::pair<std::string, Color> ContestProgressItem::ResultOf(const FContestBattle& battle) {
    // Victory is tested first, so the timeout flag only picks between the two texts of a battle
    // not won, and hpPercent appears for a win alone.
    if (battle.victory) return {Localized("key.contest.winResult", Utils::roundPercent(battle.hpPercent)), WinColor};
    return {Localized(battle.timeout ? "key.contest.timeoutResult" : "key.contest.lostResult"), LostColor};
}

void ContestProgressItem::SetupFought(const FContestBattle& battle) {
    Background->SetActive(false);
    OpponentBg->SetActive(false);
    const auto [result, color] = ResultOf(battle);
    LeftText->SetText(battle.nicknameOpponent);
    RightText->SetText(result);
    LeftText->SetColor(color);
    RightText->SetColor(color);
    RightText->SetAlignment(anchor::center);
}

// Leaves Background and OpponentBg as they are and so relies on a fresh row, whose highlights are
// on; a row that went through SetupFought would stay without them.
void ContestProgressItem::SetupPending(const std::string& myNickname, const std::string& opponent) {
    LeftText->SetText(myNickname);
    RightText->SetText(opponent);
    LeftText->SetColor(PendingColor);
    RightText->SetColor(PendingColor);
    RightText->SetAlignment(anchor::right);
}

void ContestProgressItem::SetupRemaining(const std::string& opponent) {
    Background->SetActive(false);
    OpponentBg->SetActive(false);
    LeftText->SetText(opponent);
    LeftText->SetColor(RemainingColor);
    RightText->SetText({});
}

// The panel
// ------------------------------------------------------------------------------------------------------------

void ContestProgressController::OnStart() {
    SurrenderBtn->onClick.AddListener(Bind(this, &ContestProgressController::OnSurrenderClick));
    StartBattleBtn->onClick.AddListener(Bind(this, &ContestProgressController::OnStartBattleClick));
    EventBus::USER_INFO_CHANGED.SubscribeOnce(Bind(this, &ContestProgressController::UpdateDebugUI));
    // The event only tells of later changes, so the user known now is applied directly;
    // UpdateDebugUI returns at once if there is none yet.
    UpdateDebugUI(UserProfile::userInfo);
}

void ContestProgressController::OnDestroy() {
    // The lobby goes after every visit; the next change of the user must not reach this panel.
    EventBus::USER_INFO_CHANGED.Unsubscribe(Bind(this, &ContestProgressController::UpdateDebugUI));
}

// Expects a non-null update. Storing it replaces the opponent that GetOpponentNickname reports, so
// a battle request sent from now on names the new one.
void ContestProgressController::HandleContestUpdate(const Ptr<FContestUpdate>& update) {
    contestUpdate = update;
    InitParticipantTtlTimer(*ExpirationTimer, *update, Bind(this, [this] {
        if (contest) contest->GetContestUpdate();
    }));
    PopulateBattleList(*update);
    // Counterpart of the EnableButtons(false) in OnSurrenderClick: a new state makes the buttons
    // usable again.
    if (contest) contest->EnableButtons(true);
}

void ContestProgressController::PopulateBattleList(const FContestUpdate& update) {
    // The list is rebuilt whole for each update; without clearing, the rows of the previous one
    // would remain beside the new.
    GameObjectEx::ClearChildren(*ListPanel);
    const std::string& me = UserProfile::userInfo->nickname;
    for (const ContestRules::ProgressRow& row : ContestRules::BattleList(update, me)) {
        GameObject& made = ItemTemplate.Instantiate(ListPanel.Get());
        made.SetActive(true);
        auto& item = made.Get<ContestProgressItem>();
        // Only a Fought row carries a battle; dereferencing row.battle for the other kinds would
        // follow a null pointer.
        switch (row.kind) {
        case ContestRules::ProgressRow::Kind::Fought: item.SetupFought(*row.battle); break;
        case ContestRules::ProgressRow::Kind::Pending: item.SetupPending(me, row.nickname); break;
        case ContestRules::ProgressRow::Kind::Remaining: item.SetupRemaining(row.nickname); break;
        }
    }
}

void ContestProgressController::EnableButtons(bool enable) {
    SurrenderBtn->SetInteractable(enable);
    StartBattleBtn->SetInteractable(enable);
    DebugStartBattleBtn->SetInteractable(enable);
}

std::optional<std::string> ContestProgressController::GetOpponentNickname() const {
    return contestUpdate ? contestUpdate->pendingBattle : std::nullopt;
}

void ContestProgressController::Failed(Ptr<FServiceError> error) {
    if (contest) contest->HandleError(error);
}

void ContestProgressController::OnSurrenderClick() {
    ModalDialog::Show(Localized("key.contest.surrenderConfirmationQuestion"), Bind(this, [this] {
                          // Locked before the request leaves, to keep the player from a second
                          // surrender or a battle start while the answer is awaited. This runs
                          // only once the question is confirmed.
                          if (contest) contest->EnableButtons(false);
                          Services::contest.SurrenderContest()
                              .OnSuccess([](Ptr<FUpdate> update) {
                                  if (update) update->OnServerUpdate();
                              })
                              .OnFail(Bind(this, &ContestProgressController::Failed));
                      }));
}

void ContestProgressController::OnStartBattleClick() {
    if (contest) contest->OpenAttackersPanel();
}

void ContestProgressController::UpdateDebugUI(const Ptr<FUserInfo>& userInfo) {
    if (!userInfo) return;
    if (!userInfo->IsDevMode()) {
        DebugStartBattleBtn->Object().SetActive(false);
        return;
    }
    // This method runs at start and again on a change of the user; without the removal each run
    // would add a listener, and one click would start several battles.
    DebugStartBattleBtn->onClick.RemoveAllListeners();
    DebugStartBattleBtn->onClick.AddListener(Bind(this, &ContestProgressController::OnDebugStartBattleClick));
}

// The developer's battle -------------------------------------------------------------------------------------------

void ContestProgressController::OnDebugStartBattleClick() {
    // First step of a chain: the attackers arrive in OnDebugAttackers, the started battle in
    // OnDebugBattle, and the answer to its question goes to debugFinishContestBattle. A failed
    // request ends the chain in Failed.
    Services::contest.GetPossibleAttackers()
        .OnSuccess(Bind(this, &ContestProgressController::OnDebugAttackers))
        .OnFail(Bind(this, &ContestProgressController::Failed));
}

void ContestProgressController::OnDebugAttackers(Ptr<FUserCreaturesList> list) {
    std::vector<std::string> ids;
    for (const Ptr<FUserCreature>& creature : list->userCreatures)
        ids.push_back(creature->id);
    Services::contest.StartContestBattle(ids, GetOpponentNickname().value_or(""))
        .OnSuccess(Bind(this, &ContestProgressController::OnDebugBattle))
        .OnFail(Bind(this, &ContestProgressController::Failed));
}

void ContestProgressController::OnDebugBattle(Ptr<FFightUpdate> fight) {
    // Both answers keep the fight in their captures, because the dialog is answered after this
    // method has returned and the battle's id is still needed then.
    ModalDialog::Show("(DEBUG) The battle vs " + GetOpponentNickname().value_or("") + ".\nDid you win?",
                      Bind(this, [this, fight] { debugFinishContestBattle(fight, true); }),
                      Bind(this, [this, fight] { debugFinishContestBattle(fight, false); }));
}

void ContestProgressController::debugFinishContestBattle(const Ptr<FFightUpdate>& fightUpdate, bool victory) {
    const auto request = New<FFightRequest>();
    request->battleId = fightUpdate->battleId;
    // A loss is reported as leaving the battle: victory false sends leaveBattle true, victory true
    // sends false.
    request->leaveBattle = !victory;
    Services::contest.FinishContestBattle(request, GetOpponentNickname().value_or(""))
        .OnSuccess([](Ptr<FUpdate> update) {
            if (update) update->OnServerUpdate();
        })
        .OnFail(Bind(this, &ContestProgressController::Failed));
}

} // namespace KorvelithGo
