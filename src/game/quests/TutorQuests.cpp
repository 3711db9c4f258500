/*
 * Shows the tutorial's tasks and hands out their rewards. The list page subscribes to the event
 * bus while enabled, fills its rows from the stored list at once, and asks the server for a newer
 * one; each answer is handled as an update and comes back through the same event. A row opens the
 * details dialog, which puts aside the open panels and brings them back when it hides. The reward
 * dialog waits for a free moment, shows the next finished task, and acknowledges it on closing.
 * One flag spans that whole path, so a single offer runs at a time.
 */
#include "game/quests/TutorQuests.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collection/bag/ItemsController.h"
#include "game/collection/loot/LootController.h"
#include "game/quests/QuestRules.h"
#include "game/world/WorldContext.h"
#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/IconResolver.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/tabs/ScrollRectClosingIndicator.h"
#include "shell/tabs/TabNavigator.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

std::string Text(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

void SetBold(engine::Text& text, bool bold) {
    engine::TextStyle style = text.Style();
    style.font = bold ? engine::Font::Bold : engine::Font::Body;
    text.SetStyle(style);
}

// Returns a reference, so the empty list is static: it must outlive the call for tasks without a
// reward.
const std::vector<Ptr<FBaseLootItem>>& RewardItems(const FTutorQuest& quest) {
    static const std::vector<Ptr<FBaseLootItem>> none;
    return quest.rewardConfig ? quest.rewardConfig->lootList : none;
}

std::string Progress(const FTutorQuest& quest) {
    return fmt::format("{} / {}", quest.currentValue, quest.count);
}

TexturePtr DefaultIcon() {
    return Sprites{}.defaultQuestIcon.Get();
}

// Asks whether the menu is visible before fetching its panel, and gives null when there is no
// world.
MainMenuDialog* VisibleMainMenu() {
    if (!WorldContext::i || !WorldContext::i->IsPanelVisible(Prefabs::ui.mainMenuDialog)) return nullptr;
    return &WorldContext::i->GetPanel<MainMenuDialog>(Prefabs::ui.mainMenuDialog);
}

} // namespace

// Reward rows

void TutorQuestRewardItem::UpdateData(const Ptr<FBaseLootItem>& item, Color itemColor, bool showCount, int itemSize) {
    const std::optional<LootController::LootItemViewData> data = LootController::buildViewData(item);
    item->SetSprite(*Icon);
    Icon->SetColor(itemColor);
    // A single piece shows no number: a quantity of 1 hides the counter, 2 shows it.
    const bool counted = showCount && data && data->qty > 1;
    Counter->SetActive(counted);
    if (counted) {
        CounterText->SetText(data->qtyStr);
        // The count fades with its picture but keeps its own colour.
        CounterText->SetColor(CounterText->GetColor().WithAlpha(itemColor.a));
    }
    if (RewardName) RewardName->SetText(data ? data->title : std::string());
    Sizing sizing = Icon->Object().GetOrAdd<LayoutElement>().Get();
    sizing.width = sizing.height = float(itemSize);
    Icon->Object().Get<LayoutElement>().Set(sizing);
}

void TutorQuestRewardBox::UpdateItems(const std::vector<Ptr<FBaseLootItem>>& items) {
    std::vector<Ptr<FBaseLootItem>> shown;
    // Null entries are dropped before the children are made, so that child i belongs to shown[i]:
    // a list of item, null, item gives two children.
    std::ranges::copy_if(items, std::back_inserter(shown), [](const auto& item) { return bool(item); });
    GameObjectEx::MakeChildren(Object(), int(shown.size()), RewardItemPrefab);
    for (size_t i = 0; i < shown.size(); ++i)
        Object().Child(int(i)).Get<TutorQuestRewardItem>().UpdateData(shown[i], ItemColor, ShowCount, RewardItemSize);
}

// Rows

void TutorQuestItem::LoadIcon(const std::string& icon, Callback<void(TexturePtr)> onComplete) {
    IconResolver::Load(icon, std::move(onComplete));
}

void TutorQuestItem::SetData(const Ptr<FTutorQuest>& item) {
    // Compared before the new task replaces the old one. A refresh with the same icon name keeps
    // the picture already loaded, without a flash of the default one.
    const bool reload = !_quest || _quest->icon != item->icon;
    _quest = item;
    UpdateUI(reload);
}

void TutorQuestItem::UpdateUI(bool reloadIcon) {
    const FTutorQuest& quest = *_quest;
    const bool completed = quest.IsCompleted(), isNew = quest.IsNew();
    FinishedLabel->SetActive(completed);
    NameText->SetColor(GameObjectEx::IntToColor(completed ? COLOR_FINISHED : COLOR_ACTIVE));
    const std::string name = quest.LocalizedName();
    NameText->SetText(isNew ? std::string(PADDING_FOR_NEW) + name : name);
    SetBold(*NameText, isNew && !completed);
    NewLabel->SetActive(isNew && !completed);
    // The counter area serves both states: an open task with a count of 5 shows "2 / 5", a
    // completed one shows the check instead, and an open task with a count of 1 shows neither.
    const bool counted = completed || quest.count > 1;
    Counter->SetActive(counted);
    if (counted) {
        CounterText->SetActive(!completed && quest.count > 0);
        CounterText->SetText(Progress(quest));
        Check->SetActive(completed);
    }
    if (reloadIcon) {
        // The default goes in first: a catalogue picture can arrive during LoadIcon itself, and
        // setting the default afterwards would cover it. The requested icon name travels with the
        // callback so that OnIcon can tell a late answer from a current one.
        Icon->SetTexture(DefaultIcon());
        LoadIcon(quest.icon, Bind(this, [this, icon = quest.icon](TexturePtr texture) { OnIcon(icon, texture); }));
    }
    Icon->SetColor(completed ? colors::white.WithAlpha(128.0f / 255) : colors::white);
    if (quest.rewardConfig) {
        // Set before UpdateItems, which hands this colour to each reward row. The rewards of a
        // completed task are thus dimmed like its icon, to about half.
        RewardBox->ItemColor = Icon->GetColor();
        RewardBox->UpdateItems(RewardItems(quest));
    }
    GameObjectEx::ForceRebuildLayouts(Object());
}

void TutorQuestItem::OnIcon(std::string icon, TexturePtr texture) {
    // The row may show another task by now, and the details dialog any task.
    if (!texture || !_quest || _quest->icon != icon) return;
    Icon->SetTexture(texture);
    // The details dialog may have been opened with the default picture while this one was still
    // loading. It gets the picture too, provided it shows the same task with the same icon.
    TutorQuestDetailsController& details = GameContext::i->TutorQuestDetailsPanel();
    if (details.Quest() && details.Quest()->name == _quest->name && details.Quest()->icon == icon)
        details.UpdateIcon(texture);
}

void TutorQuestItem::ShowTutorQuestDetails() {
    // Opening a new task tells the server that it has been read. The answer carries the list, and
    // handling it refreshes the rows and the badge; the dialog does not wait for it.
    if (_quest->IsNew())
        Services::player.ReadTutorQuest(_quest->name).OnSuccess([](Ptr<FTutorQuestUpdate> update) {
            if (update) update->Handle();
        });
    GameContext::i->TutorQuestDetailsPanel().Show(_quest, Icon->GetTexture());
}

// The list page

void TutorQuestListController::SetTabNavigator(TabNavigator& navigator, TabTitle& title, Button& closeButton) {
    TabPanel::SetTabNavigator(navigator, title, closeButton);
    if (ClosingIndicator)
        ClosingIndicator->onClose.AddListener(Bind(this, [this] { tabNavigator->OnHideEvent.Invoke(); }));
}

void TutorQuestListController::OnEnable() {
    // Subscribed before the requests go out, so that their answers reach the rows. OnDisable must
    // name the same object and method to undo it.
    EventBus::TUTOR_QUESTS_UPDATED.Subscribe(Bind(this, &TutorQuestListController::UpdateItems));
    UpdateItems(UserProfile::tutorQuests);
    const auto handle = [](Ptr<FTutorQuestUpdate> update) {
        if (update) update->Handle();
    };
    Services::player.DialogOpened("TutorQuests").OnSuccess(handle);
    Services::player.GetTutorQuestUpdate().OnSuccess(handle);
}

void TutorQuestListController::OnDisable() {
    EventBus::TUTOR_QUESTS_UPDATED.Unsubscribe(Bind(this, &TutorQuestListController::UpdateItems));
}

void TutorQuestListController::UpdateItems(const Ptr<FTutorQuestUpdate>& update) {
    // A null update leaves the rows as they are, which covers the time before a first list is
    // stored.
    if (!update) return;
    GameObjectEx::MakeChildren(*ItemsList, int(update->tutorQuests.size()), ItemPrefab);
    for (size_t i = 0; i < update->tutorQuests.size(); ++i)
        ItemsList->Child(int(i)).Get<TutorQuestItem>().SetData(update->tutorQuests[i]);
}

// The details

void TutorQuestDetailsController::Show(const Ptr<FTutorQuest>& quest, TexturePtr iconTexture) {
    _quest = quest;
    GameContext& context = *GameContext::i;
    _restoreWorldState = context.IsScreenShown(Prefabs::screens[ClientScreen::WORLD]);
    _openedPanels.clear();
    if (_restoreWorldState && WorldContext::i) {
        _worldWasActive = WorldContext::i->map3d && WorldContext::i->map3d->IsActiveSelf();
        // The dialog's own object is left out: otherwise OnHide would switch it on again right
        // after it was closed.
        for (GameObject& panel : context.globalPanelsContainer->Children())
            if (panel.IsActiveSelf() && &panel != &Object()) _openedPanels.emplace_back(panel);
    }
    // The main menu is remembered separately from the global panels, and hidden here by its own
    // method.
    if (MainMenuDialog* menu = VisibleMainMenu()) {
        if (_restoreWorldState) _openedPanels.emplace_back(menu->Object());
        menu->Hide();
    }
    context.HideAllPanels();
    UpdateUI(std::move(iconTexture));
    if (ScrollRect) ScrollRect->ScrollToTop();
    if (WorldContext::i) WorldContext::i->SetActiveWorld(true);
    Show();
}

void TutorQuestDetailsController::OnHide() {
    DialogBehaviour::OnHide();
    if (!_restoreWorldState) return;
    if (WorldContext::i) WorldContext::i->SetActiveWorld(_worldWasActive);
    // A panel may have been destroyed while the dialog was open, so each reference is tested
    // before use.
    for (const Ref<GameObject>& panel : _openedPanels)
        if (panel) panel->SetActive(true);
    _openedPanels.clear();
}

void TutorQuestDetailsController::UpdateUI(TexturePtr iconTexture) {
    const FTutorQuest& quest = *_quest;
    const bool completed = quest.IsCompleted(), isNew = quest.IsNew();
    NewLabel->SetActive(isNew);
    NewText->SetActive(isNew || completed);
    // Completed wins over new in the caption, while the label above still follows isNew alone.
    NewText->SetText(Text(completed ? "quest.tutor.dialog.completed.caption" : "quest.tutor.dialog.active.caption"));
    NameText->SetText(quest.LocalizedName());
    SetBold(*NameText, !completed);
    DescText->SetText(quest.LocalizedDesc());
    RewardText->SetText(
        Text(completed ? "quest.tutor.dialog.completed.rewardtext" : "quest.tutor.dialog.active.rewardtext"));
    const bool counted = !completed && quest.count > 1;
    CounterContainer->SetActive(counted);
    CounterText->SetText(Progress(quest));
    Check->SetActive(completed);
    UpdateIcon(std::move(iconTexture));
    // The reverse of the list's rows: here the rewards are dimmed while the task is open and shown
    // in full once it is completed.
    RewardBox->ItemColor = completed ? colors::white : colors::white.WithAlpha(128.0f / 255);
    RewardBox->UpdateItems(RewardItems(quest));
    if (TopContent) {
        // Its upper offset: the counter takes room above it.
        TopContent->SetOffsets(TopContent->OffsetMin(), {TopContent->OffsetMax().x, counted ? -520.0f : -600.0f});
    }
}

void TutorQuestDetailsController::UpdateIcon(TexturePtr texture) {
    Icon->SetTexture(texture ? std::move(texture) : DefaultIcon());
}

// The reward

void TutorQuestCompletedController::TryShowCompleted() {
    // Every tutorial update that arrives calls this, so the flag turns away repeats while an offer
    // waits, is on screen or is being acknowledged. It is cleared when there is nothing to offer
    // and when the acknowledgement is answered, either way.
    if (_rewardDialogPending) return;
    _rewardDialogPending = true;
    SmartCoroutine::StartGlobal(Offer(*this));
}

// Runs as a global routine, not as one of the dialog's own, and therefore holds a Ref and tests it
// after the wait, when the dialog may be gone.
Routine TutorQuestCompletedController::Offer(Ref<TutorQuestCompletedController> self) {
    co_await WaitUntil([] { return GameContext::i && GameContext::i->CanShowSuddenDialog(); });
    if (!self) co_return;
    // Chosen after the wait, not before it, because the stored list may have changed in the
    // meantime.
    const Ptr<FTutorQuest> next = QuestRules::NextToReward(UserProfile::tutorQuests.Get());
    if (!next) {
        self->_rewardDialogPending = false;
        co_return;
    }
    GameContext::i->FlashingPanelChange(Bind(self.Get(), [self = self.Get(), next] { self->Show(next); }));
}

void TutorQuestCompletedController::Show(const Ptr<FTutorQuest>& quest) {
    _quest = quest;
    QuestName->SetText(quest->LocalizedName());
    RewardBox->UpdateItems(RewardItems(*quest));
    std::string description;
    for (const std::string& key :
         QuestRules::RewardDescriptionKeys(quest->rewardConfig ? *quest->rewardConfig : FLoot()))
        description += (description.empty() ? "" : "\n") + Text(key);
    RewardDesc->SetText(description.empty() ? Text("quest.tutor.dialog.reward.desc.default") : description);
    Icon->SetTexture(DefaultIcon());
    TutorQuestItem::LoadIcon(quest->icon, Bind(this, [this, name = quest->name](TexturePtr texture) {
                                 // The dialog may have moved on to another task before the picture
                                 // arrives, so the task's name is compared.
                                 if (texture && _quest && _quest->name == name) Icon->SetTexture(texture);
                             }));
    Show();
    // Nothing of the feed lies over the reward.
    LootController::SetCovered(*this, true);
}

// Closing the dialog is what takes the reward: there is no separate claim step. The feed is
// uncovered first, so that it is free even when no task was ever shown.
void TutorQuestCompletedController::OnHide() {
    DialogBehaviour::OnHide();
    LootController::SetCovered(*this, false);
    if (!_quest) return;
    // The reward the server has put on the task goes before the configured one, which stands in
    // when there is none.
    const Ptr<FLoot> granted = _quest->reward ? _quest->reward : _quest->rewardConfig;
    if (granted) ItemsController::HandleLoot(*granted);
    Services::player.TutorQuestRewardAck(_quest->name)
        .OnSuccess(
            Bind(this, [this, granted](const Ptr<FTutorQuestUpdate>& update) { OnAcknowledged(update, granted); }))
        .OnFail(Bind(this, [this](Ptr<FServiceError> error) {
            // The task stays unrewarded on the server: the next list that comes offers it again.
            Log::w("The tutorial reward was not acknowledged: " + error->GetLocalizedMessage());
            _rewardDialogPending = false;
        }));
}

// A dialog that goes with its screen leaves the feed free.
void TutorQuestCompletedController::OnDisable() {
    DialogBehaviour::OnDisable();
    LootController::SetCovered(*this, false);
}

void TutorQuestCompletedController::OnAcknowledged(const Ptr<FTutorQuestUpdate>& update, const Ptr<FLoot>& granted) {
    // Cleared before the list below is handled: that update leads back to TryShowCompleted, which
    // would return at once with the flag still set, and a second finished task would not be
    // offered.
    _rewardDialogPending = false;
    // The reward is the player's from this answer on, which carries only the list: the bag takes its items at once,
    // and the player's state, with its coins, dust and experience, is read, so that no count waits for the next update.
    if (granted) {
        Cache::Bag().ApplyToCache(granted);
        Services::player.GetAvaUpdate()
            .OnSuccess([](const Ptr<FAvaUpdate>& ava) {
                if (ava) ava->Handle();
            })
            .OnFail([](const Ptr<FServiceError>& error) { FadeNotification::ShowError(error); });
    }
    if (update) update->Handle();
}

// The badge

void TutorQuestNewMarker::OnEnable() {
    EventBus::TUTOR_QUESTS_UPDATED.Subscribe(Bind(this, &TutorQuestNewMarker::UpdateView));
    // Shows the stored state at once; without this the badge would stay as it was until the next
    // update.
    UpdateView(UserProfile::tutorQuests);
}

void TutorQuestNewMarker::OnDisable() {
    EventBus::TUTOR_QUESTS_UPDATED.Unsubscribe(Bind(this, &TutorQuestNewMarker::UpdateView));
}

void TutorQuestNewMarker::UpdateView(const Ptr<FTutorQuestUpdate>& update) {
    // No list counts as no new task.
    Marker->SetActive(update && update->HasNewQuest);
}

} // namespace KorvelithGo
