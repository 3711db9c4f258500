/*
 * Shows the daily quest and, at an obelisk, lets the player take or change it. Inside the quest
 * dialog OnEnable fetches the quest; at an obelisk the details come in through the first FillInfo,
 * which keeps them for later requests. Both ways meet in the second FillInfo, which writes the
 * texts and leaves timers, buttons and the error line to FillAction. A press runs through
 * GetDailyQuest to ChangeQuest.
 */
#include "game/quests/DailyQuestPanel.h"

#include "engine/ui/Text.h"
#include "game/quests/ObeliskPanelController.h"
#include "game/quests/QuestPanel.h"
#include "game/quests/QuestRules.h"
#include "protocol/EnumTraits.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FDailyQuest.h"
#include "protocol/messages/FObeliskDetails.h"
#include "protocol/messages/FServiceError.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/widgets/InteractiveButton.h"
#include "shell/widgets/TextTimer.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

std::string Text(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

} // namespace

bool DailyQuestPanel::InMenu() const {
    return Object().FindInParents<QuestPanel>(Search::IncludeInactive) != nullptr;
}

void DailyQuestPanel::OnEnable() {
    // Outside the quest dialog nothing is fetched: the page waits for FillInfo to be called with
    // the obelisk's details.
    if (!InMenu()) return;
    // Both blocks stay hidden until the reply, so no earlier quest shows meanwhile; if the request
    // fails, they remain hidden.
    noQuest->SetActive(false);
    yesQuest->SetActive(false);
    Services::player.GetDailyQuest()
        .OnSuccess(Bind(this, [this](Ptr<FDailyQuest> quest) { FillInfo(quest, false, true); }))
        .OnFail(FadeNotification::ShowError);
}

void DailyQuestPanel::FillInfo(const Ptr<FObeliskDetails>& details, bool tooFar, double sinceArrival) {
    _obelisk = details;
    // Details without a daily quest show no quest and no cool-down.
    FillInfo(details->dailyQuest ? details->dailyQuest : New<FDailyQuest>(), true, tooFar, sinceArrival);
}

void DailyQuestPanel::FillInfo(const Ptr<FDailyQuest>& quest, bool isObelisk, bool tooFar, double sinceArrival) {
    // A missing quest becomes an empty one, so the code below and FillAction can use _quest
    // without a null check.
    _quest = quest ? quest : New<FDailyQuest>();
    const bool empty = _quest->IsEmpty();
    noQuest->SetActive(empty);
    yesQuest->SetActive(!empty);
    if (!empty) {
        title->SetText(LocalizedTitles::QuestTitle(_quest->type ? EnumName(*_quest->type) : std::string_view{}));
        description->SetText(GetQuestDesc(*_quest));
        stateLabel->SetText(
            LocalizationManager::GetLocalizedValue("key.quest.progress", _quest->progress, _quest->count));
    }
    FillAction(_quest.Get(), isObelisk, tooFar, sinceArrival);
}

std::string DailyQuestPanel::GetQuestDesc(const FDailyQuest& quest) {
    return LocalizedTitles::QuestDesc(QuestRules::DailyDescriptionName(quest), quest.count);
}

void DailyQuestPanel::SetButtonsInteractable(bool interactable) {
    changeQuestBtn->SetInteractable(interactable);
    getQuestBtn->SetInteractable(interactable);
}

// Sets the cool-down first, then checks level before distance. A player below the level thus gets
// the level message even when also too far away.
void DailyQuestPanel::FillAction(const FDailyQuest* quest, bool isObelisk, bool tooFar, double sinceArrival) {
    const int left = QuestRules::CooldownLeft(quest->nextDailyQuestIn, sinceArrival);
    if (left <= 0) {
        dailyCooldown->SetActive(false);
        nextDailyCooldown->SetActive(false);
        SetButtonsInteractable(true);
    } else {
        SetButtonsInteractable(false);
        // Both timers run on the same remaining time, and either one running out enables both
        // buttons; the second call changes nothing.
        for (TextTimer* timer : {dailyCooldown.Get(), nextDailyCooldown.Get()}) {
            timer->SetActive(true);
            timer->Init(float(left), Bind(this, [this] { SetButtonsInteractable(true); }));
        }
    }

    const int fromLevel = UserProfile::config->dailyQuestAvailableFromLevel;
    // The level named in the setting is itself enough: with 5 configured, level 4 gets the error
    // and level 5 goes on.
    if (UserProfile::avaUpdate->level < fromLevel) {
        ShowError(LocalizationManager::GetLocalizedValue("key.error.quest.daily.level", fromLevel));
        return;
    }
    const bool empty = quest->IsEmpty();
    if (isObelisk && _obelisk && tooFar) {
        // ShowError hides changeQuestContainer, so the containers must be set after it. The
        // buttons stay hidden, while the container that fits the quest's state remains visible.
        ShowError(Text("key.error.quest.tooFar"));
        getQuestContainer->SetActive(empty);
        changeQuestContainer->SetActive(!empty);
        return;
    }
    // Clearing the error does not bring back what an earlier one hid, so the buttons and
    // containers are all set anew. In the quest dialog isObelisk is false, which leaves both
    // buttons hidden.
    ShowError(std::nullopt);
    changeQuestBtn->SetActive(isObelisk);
    getQuestBtn->SetActive(isObelisk);
    getQuestContainer->SetActive(empty);
    changeQuestContainer->SetActive(isObelisk && !empty);
}

void DailyQuestPanel::ShowError(const std::optional<std::string>& text) {
    if (!text) {
        errorContainer->SetActive(false);
        return;
    }
    changeQuestBtn->SetActive(false);
    getQuestBtn->SetActive(false);
    changeQuestContainer->SetActive(false);
    errorContainer->SetActive(true);
    errorText->SetText(*text);
}

void DailyQuestPanel::GetDailyQuest() {
    // Both buttons are always enabled and disabled together, so asking one answers for either. A
    // press during the cool-down gets an explanation instead of a request.
    if (!getQuestBtn->IsInteractable()) {
        FadeNotification::ShowError(Text("key.ServiceException.Cause.QUEST_COOLDOWN"));
        return;
    }
    if (!_quest || _quest->IsEmpty()) {
        ChangeQuest();
        return;
    }
    // Only a quest already held needs the confirmation, since changing it loses its progress.
    ModalDialog::Show(Text("key.modal.youWillLooseQuestProgress"), Bind(this, &DailyQuestPanel::ChangeQuest));
}

void DailyQuestPanel::ChangeQuest() {
    // Without an obelisk's details there is no building to name in the request. The id is then
    // copied into the reply handler, so it still means the obelisk asked about if the page has
    // since been given another.
    if (!_obelisk) return;
    Services::player
        .ChangeDailyQuest(FClientRequest::CurrentLocation(),
                          New<FBuildingRequest>(_obelisk->id, _obelisk->coords, std::nullopt))
        .OnSuccess([id = _obelisk->id](Ptr<FObeliskDetails> details) {
            // The obelisk shows its new quest while it is open; closed meanwhile, it shows it when opened again.
            if (details && GameContext::i->Obelisk().Shows(id)) details->Handle();
        })
        .OnFail(FadeNotification::ShowError);
}

} // namespace KorvelithGo
