/*
 * Takes each contest update, lets ContestRules::LayOut decide which panels are visible, and passes
 * the update on to those alone. The update is also kept, because the close button acts differently
 * by stage: during the battles it just closes the screen, otherwise it first asks the server to
 * leave the contest. The results popup remembers the contest it last announced, so further updates
 * of that contest do not bring it back. The rules dialog is independent of all this and builds its
 * text from numbered localization keys.
 */
#include "game/duels/ContestController.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/duels/ContestCompletedController.h"
#include "game/duels/ContestPreparingController.h"
#include "game/duels/ContestProgressController.h"
#include "game/duels/ContestRules.h"
#include "game/duels/WizardBattleScreen.h"
#include "protocol/messages/FContestUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

// Results ------------------------------------------------------------------------------------------------------------

void ContestResultsController::HandleContestUpdate(const Ptr<FContestUpdate>& update) {
    // Once the player has closed the popup, later updates of the same contest must not reopen it.
    if (_shownContestId == update->contestId) return;
    // Standings without the player's row have no place to tell; they show, and this popup waits for a row.
    const std::optional<ContestRules::Placing> placing = ContestRules::PlayerPlacing(*update);
    if (!placing) return;
    PlaceMessage->SetText(Localized("key.contest.placeMessage", placing->place));
    RatingMessage->SetText(Localized("key.contest.scoreMessage", placing->score));
    Object().SetActive(true);
    // Recorded only after the popup is shown, so an update that returned early for want of a
    // placing does not use up the contest's one showing.
    _shownContestId = update->contestId;
}

// The panel ----------------------------------------------------------------------------------------------------------

void ContestController::HandleContestUpdate(Ptr<FContestUpdate> update) {
    // Stored before the early return, so LastUpdate gives even an update that closes the screen.
    contestUpdate = update;
    if (update->hideContestScreen) return CloseScreen();
    const ContestRules::Layout layout = ContestRules::LayOut(*update);
    // A panel is switched on before it is filled. One that is switched off gets no update and
    // keeps its old content until it is next shown.
    PreparingPanel->Object().SetActive(layout.preparing);
    if (layout.preparing) PreparingPanel->HandleContestUpdate(update);
    ProgressPanel->Object().SetActive(layout.progress);
    if (layout.progress) ProgressPanel->HandleContestUpdate(update);
    CompletedPanel->Object().SetActive(layout.completed);
    if (layout.completed) CompletedPanel->HandleContestUpdate(update);
    // The screen's close comes first, so that the back key takes the results away before the screen.
    CloseBtn->Object().SetActive(layout.closeButton);
    if (layout.results) ResultsPanel->HandleContestUpdate(update);
}

void ContestController::GetContestUpdate() {
    RefreshContest(*this, [this] { CloseScreen(); });
}

void ContestController::EnableButtons(bool enable) {
    // The preparing and completed panels are left out because their own EnableButtons does
    // nothing.
    ProgressPanel->EnableButtons(enable);
    CloseBtn->SetInteractable(enable);
}

void ContestController::HandleError(Ptr<FServiceError> error) {
    EnableButtons(true);
    // Shown even if the last layout hid it, so that the player can leave after a failed request.
    // The next update applies the layout's choice again.
    CloseBtn->Object().SetActive(true);
    FadeNotification::ShowError(error);
}

void ContestController::OnCloseClick() {
    // Closing during the battles sends nothing, so the player is not taken out of the contest.
    // With no update stored yet, the leave request is sent.
    if (contestUpdate && contestUpdate->stage == ContestStage::PROGRESS) return CloseScreen();
    // Prevents a second leave request while the first is under way.
    EnableButtons(false);
    Services::contest.LeaveContest()
        .OnSuccess(Bind(this,
                        [this](Ptr<FUpdate> update) {
                            if (update) update->OnServerUpdate();
                            CloseScreen();
                        }))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            // HandleError enables the buttons again and shows the message; the screen then closes
            // just as it does after a success.
            HandleError(error);
            CloseScreen();
        }));
}

void ContestController::CloseScreen() {
    if (screen) screen->CloseBattles();
}

std::optional<std::string> ContestController::PendingOpponent() const {
    // A hidden progress panel may still hold the opponent of an earlier update, so it is not
    // asked.
    if (!ProgressPanel || !ProgressPanel->Object().IsActive()) return std::nullopt;
    return ProgressPanel->GetOpponentNickname();
}

void ContestController::OpenAttackersPanel() {
    if (screen) screen->OpenAttackersPanel();
}

// Rules --------------------------------------------------------------------------------------------------------------

void ContestInfoController::OnShow() {
    // The dialog can be shown more than once, and without this each showing would append the
    // sections again.
    GameObjectEx::ClearChildren(*Content);
    const auto space = [this](float height) {
        GameObject& spacer = SpaceTemplate.Instantiate(Content.Get());
        spacer.SetActive(true);
        spacer.GetOrAdd<LayoutElement>().Set(&Sizing::height, std::optional<float>(height));
    };
    // The spacers add 80 at the top and 40 + 60 for each section, so two sections take 80 + 2 *
    // 100 = 280 besides their texts.
    space(80);
    for (int section = 1; section <= maxSections; ++section) {
        const auto header =
            LocalizationManager::GetLocalizedValueOrNull(fmt::format("key.contest.infoHeader{}", section), {});
        const auto content =
            LocalizationManager::GetLocalizedValueOrNull(fmt::format("key.contest.infoContent{}", section), {});
        // The first section without a header or a paragraph ends the list: if number 3 lacks its
        // paragraph, 4 and 5 are not shown even where they are defined. Keys must therefore be
        // numbered without gaps.
        if (!header || header->empty() || !content || content->empty()) break;
        HeaderTemplate.Instantiate(Content.Get()).Get<Text>().SetText(*header);
        space(40);
        ParagraphTemplate.Instantiate(Content.Get()).Get<Text>().SetText(*content);
        space(60);
    }
}

void ContestInfoController::OnCloseClick() {
    GameContext::i->FlashingPanelChange(Bind(this, [this] { HideSilent(); }));
}

} // namespace KorvelithGo
