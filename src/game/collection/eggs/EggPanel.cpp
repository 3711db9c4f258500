/*
 * Keeps the latest hatching reply in _hatchingInfo and rebuilds its egg tiles from it, on a timer,
 * on opening and after an egg is sent to hatch. A tap on an egg leads to one of four outcomes: an
 * error notice, a video offer, a hatching request or the details dialog. Which one depends on the
 * egg and on _selectedIncubatorId, which ShowIncubatorSelection sets through the chooser and
 * SetEggsClickMode clears. That method also switches the bottom bar, the title and paging, so
 * these stay in step with the selection.
 */
#include "game/collection/eggs/EggPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/collection/eggs/EggDetailsController.h"
#include "game/collection/eggs/EggItemController.h"
#include "game/collection/eggs/IncubatorsSelection.h"
#include "game/videos/Reward.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/tabs/MultiScrollSnapRect.h"
#include "shell/tabs/TabNavigator.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"

#include <fmt/format.h>

namespace KorvelithGo {

namespace {
constexpr double refreshSeconds = 10;
}

void EggPanel::SetBottomSettings(GameObject& settings) {
    TabPanel::SetBottomSettings(settings);
    // Inactive children are searched too, so the button is found even if it is hidden at this
    // moment.
    _incubatorsButton = settings.FindInChildren<Button>(Search::IncludeInactive);
}

void EggPanel::OnStart() {
    // A second run would add every listener and the timer again, and one tap on the button would
    // then open the chooser twice.
    if (_started) return;
    _started = true;
    // Outside a tab the chooser and the title stay null, which is why the methods below test them
    // before use.
    if (IsTab() && BottomSettings) {
        if (_incubatorsButton) _incubatorsButton->onClick.AddListener(Bind(this, &EggPanel::ShowIncubatorSelection));
        _incubatorSelection = BottomSettings->FindInChildren<IncubatorsSelection>(Search::IncludeInactive);
        _eggSelectionTitle = BottomSettings->FindInChildren<EggSelectionTitle>(Search::IncludeInactive);
        // Out of the page, over the whole dialog, so that paging moves neither of them.
        GameObject& host = tabNavigator->Object();
        if (_incubatorSelection) _incubatorSelection->Object().SetParent(&host);
        if (_eggSelectionTitle) {
            _eggSelectionTitle->Object().SetParent(&host);
            _eggSelectionTitle->button->onClick.RemoveAllListeners();
            _eggSelectionTitle->button->onClick.AddListener(
                Bind(this, [this] { SetEggsClickMode(false, std::nullopt); }));
        }
        // A change to this panel's own page is ignored; any other page counts as leaving the tab
        // and drops the selection.
        tabNavigator->pager->OnPageChange.AddListener(Bind(this, [this](int page) {
            if (tabNavigator->getTabContent(page) != &Object()) OnTabHidden();
        }));
    }
    Every(refreshSeconds, Bind(this, &EggPanel::UpdateEggs), refreshSeconds);
    // A reply may have arrived before OnStart, in which case the labels already match it and must
    // not be reset to the empty state.
    if (!_hatchingInfo) UpdateLabelsVisibility(true);
}

void EggPanel::ShowEggs() {
    // Opening starts without a chosen incubator, so a choice left from before can't catch the
    // first tap.
    if (_incubatorSelection) {
        _incubatorSelection->Hide();
        SetEggsClickMode(false, std::nullopt);
    }
    RefreshEggsData();
    Show();
}

void EggPanel::UpdateEggs() {
    if (Object().IsActive()) RefreshEggsData();
}

void EggPanel::RefreshEggsData() {
    Services::userCreature.GetHatchingInfo()
        .OnSuccess(Bind(this, &EggPanel::UpdateHatchingInfo))
        .OnFail(FadeNotification::ShowError);
}

void EggPanel::UpdateLabelsVisibility(bool noEggs) {
    NoEggsTitle->SetActive(noEggs);
    for (const Ref<GameObject>& part : {SimpleEggsTitle, SimpleEggs, SuperEggsTitle, SuperEggs})
        part->SetActive(!noEggs);
}

void EggPanel::UpdateHatchingInfo(Ptr<FUserHatchingInfo> info) {
    // Stored before the event goes out, so FindEgg already answers from the new reply while
    // listeners run.
    _hatchingInfo = info;
    EventBus::ON_HATCHING_INFO_UPDATED.Dispatch(info);
    // With 3 eggs and a max of 9 the tab title reads "3 / 9".
    if (IsTab()) tabTitle->UpdateCounter(fmt::format("{} / {}", info->eggs.size(), info->max));
    if (info->eggs.empty()) noEggsText->SetText(Localized("key.storage.eggs.missingAny"));
    UpdateLabelsVisibility(info->eggs.empty());
    // Tiles are thrown away and rebuilt on every reply, so nothing outside should hold on to one.
    // Each click handler carries the egg of the reply that built it.
    GameObjectEx::ClearChildren(*SimpleEggs);
    GameObjectEx::ClearChildren(*SuperEggs);
    for (const Ptr<FEgg>& egg : info->eggs) {
        GameObject& tile = eggTemplate.Instantiate(egg->isEggForRoost ? SuperEggs.Get() : SimpleEggs.Get());
        tile.SetActive(true);
        auto& item = tile.Get<EggItemController>();
        item.FillItem(*egg, false);
        item.button->onClick.AddListener(Bind(this, [this, egg] { OnEggClick(egg); }));
    }
}

Ptr<FEgg> EggPanel::FindEgg(const std::string& id) const {
    if (!_hatchingInfo) return nullptr;
    for (const Ptr<FEgg>& egg : _hatchingInfo->eggs)
        if (egg->id == id) return egg;
    return nullptr;
}

void EggPanel::OnEggClick(const Ptr<FEgg>& egg) {
    // Checked first, so a roost egg never reaches StartHatching with the chosen incubator. The
    // selection stays on, and another egg can be tapped straight away.
    if (egg->isEggForRoost && _selectedIncubatorId) {
        FadeNotification::Show(Localized("key.error.eggOnlyRoost"));
        return;
    }
    // An offer comes before the start of hatching: an egg that has one opens the video dialog even
    // while an incubator is chosen.
    if (const Ptr<FRewardedVideoOption> offer = IncubatorVideoOffer(*egg)) {
        GameContext::i->RewardedVideoDialogPanel().ShowDialog(
            Reward(Reward::INCUBATOR, {egg->id, egg->isEggForRoost, offer->watchedToday, offer->dailyLimit}), nullptr,
            nullptr);
        return;
    }
    if (!egg->isHatching && _selectedIncubatorId) {
        StartHatching(egg->id, *_selectedIncubatorId);
        return;
    }
    // Reached by an egg that is already hatching, or by any egg when no incubator is chosen; in
    // the first case the tap also ends the selection.
    SetEggsClickMode(false, std::nullopt);
    const Ref<EggPanel> panel = this;
    // The supplier captures the id and not the egg, because every refresh brings new egg objects.
    // It returns null once the panel or the egg is gone, and the dialog then skips its redraw.
    GameContext::i->EggDetails().ShowEggDetails(
        [panel, id = egg->id]() -> Ptr<FEgg> { return panel ? panel->FindEgg(id) : nullptr; },
        _hatchingInfo ? _hatchingInfo->incubators : std::vector<Ptr<FIncubator>>{},
        Bind(this, &EggPanel::RefreshEggsData));
}

void EggPanel::StartHatching(const std::string& eggId, const std::string& incubatorId) {
    const InFlight::Token incubating = _incubating.Begin();
    // While an earlier request is unanswered the tap is dropped without a notice.
    if (!incubating) return;
    // The server's update lands whatever became of the tab.
    const Ref<EggPanel> panel = this;
    Services::userCreature.StartHatchingEgg(eggId, incubatorId)
        .Keeping(incubating)
        .OnSuccess([panel](const Ptr<FUpdate>& update) {
            update->OnServerUpdate();
            if (!panel) return;
            // Only success ends the selection; after a failure the error is shown and the
            // incubator stays chosen for another try.
            panel->SetEggsClickMode(false, std::nullopt);
            panel->RefreshEggsData();
        })
        .OnFail(FadeNotification::ShowError);
}

void EggPanel::SetEggsClickMode(bool selection, std::optional<std::string> incubatorId) {
    // The bottom bar and the selection title replace each other, and paging is locked for as long
    // as the selection lasts.
    if (BottomSettings) BottomSettings->SetActive(!selection);
    if (_eggSelectionTitle) _eggSelectionTitle->Object().SetActive(selection);
    if (IsTab()) tabNavigator->ToggleScrollRect(!selection);
    _selectedIncubatorId = std::move(incubatorId);
}

void EggPanel::ShowIncubatorSelection() {
    if (!_incubatorSelection) return;
    // Before the first reply the list is empty, and the next reply fills it through the hatching event.
    _incubatorSelection->Show(_hatchingInfo ? _hatchingInfo->incubators : std::vector<Ptr<FIncubator>>{},
                              Bind(this, &EggPanel::RefreshEggsData), Bind(this, [this](std::string id) {
                                  _incubatorSelection->Hide();
                                  // From here the next tap on a suitable egg goes to StartHatching
                                  // with this id.
                                  SetEggsClickMode(true, std::move(id));
                                  if (IsTab()) tabNavigator->SetEnabled(true);
                              }));
    // Asks at once instead of leaving the chooser empty until the next timer tick.
    if (!_hatchingInfo) RefreshEggsData();
}

void EggPanel::OnTabHidden() {
    // With an incubator chosen the chooser has already been hidden by its own callback, so only
    // the undecided case needs it closed here. The test has to come before the next line clears
    // the id.
    if (!_selectedIncubatorId && _incubatorSelection) _incubatorSelection->Hide();
    SetEggsClickMode(false, std::nullopt);
}

void EggPanel::OnDisable() {
    TabPanel::OnDisable();
    // Closing the storage drops the selection as well, so it doesn't reopen with the bar hidden
    // and paging locked.
    OnTabHidden();
}

} // namespace KorvelithGo
