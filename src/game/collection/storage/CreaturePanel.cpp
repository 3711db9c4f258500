/*
 * Shows creatures in a recycling grid and, where transfer is enabled, lets the player select
 * several and convert them to candies. The base class loads, filters and sorts;
 * RefreshCreaturesList hands the result to the adapter, which fills a cell whenever the grid asks
 * for one. Taps come back through OnCreatureClick, which either calls the opener's action or
 * changes SelectedCreatureIds, depending on MultiSelectionMode. The cells read the mode, the marks
 * and the selection from the panel, so these must be set before the grid is refreshed.
 */
#include "game/collection/storage/CreaturePanel.h"

#include "game/collection/heal/BaseUseBottlePanel.h"
#include "game/collection/heal/HealSelectionTitle.h"

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/Text.h"
#include "game/collection/tile/CreatureTileController.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabNavigator.h"
#include "shell/widgets/LongPress.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

#include <algorithm>

namespace KorvelithGo {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

// The data grows before the count is set, because filling a cell reads _data by index.
void GridScrollRectAdapter::Add(const std::vector<Ptr<FUserCreature>>& list) {
    _data.insert(_data.end(), list.begin(), list.end());
    _grid->SetCount(int(_data.size()));
}

void GridScrollRectAdapter::Clear() {
    _data.clear();
    _grid->SetCount(0);
}

void GridScrollRectAdapter::ChangeModels(const std::vector<Ptr<FUserCreature>>& list) {
    Clear();
    Add(list);
}

// Sets the same count again, so that the grid fills its cells anew after a change of mode.
void GridScrollRectAdapter::Refresh() {
    _grid->SetCount(int(_data.size()));
}

// Cells are reused for other creatures, so each fill has to set everything a former one may have
// left: marks, listeners, selection and the disabled overlay.
void GridScrollRectAdapter::UpdateCellViewsHolder(GameObject& cell, int index) {
    auto& tile = cell.Get<CreatureTileController>();
    // With completeLastRow set, the grid may ask for cells past the data. In rows of three, 7
    // creatures leave cells 7 and 8 to be emptied here.
    if (index >= std::ssize(_data)) {
        tile.SetNull();
        return;
    }
    CreaturePanel& panel = _creaturePanel;
    const Ptr<FUserCreature>& creature = _data[size_t(index)];
    tile.Configure(panel.TileBattleMode, panel.ShowBorder);
    tile.SetModel(creature);

    // A given set of marked ids, even an empty one, replaces the role marks. Without it the first
    // match wins: a creature that defends both a library and an arena gets the library mark.
    if (panel.MarkedIds)
        tile.MarkTileWithTick(Contains(*panel.MarkedIds, creature->id));
    else if (creature->isLibraryDefender)
        tile.MarkTileAsLibraryDefender(true);
    else if (creature->isArenaDefender)
        tile.MarkTileAsArenaDefender(true);
    else if (creature->IsBuddy())
        tile.MarkTileAsBuddy();
    else
        tile.MarkTile(nullptr);

    tile.Listener->onClick.RemoveAllListeners();
    tile.Listener->onClick.AddListener(Bind(&panel, [&panel, &tile] { panel.OnCreatureClick(tile); }));
    tile.healBtn->onClick.RemoveAllListeners();
    tile.healBtn->onClick.AddListener(Bind(&panel, [&panel, &tile] { panel.OnHealDialogClose(tile); }));
    tile.healBtn->onClick.AddListener(Bind(&panel, [&panel, &tile] {
        const Ptr<FUserCreature> creature = tile.UserCreature();
        if (!creature) return;
        // Over the whole storage dialog; its closing hands the same tile back, while the grid still shows it.
        GameObject* above = &panel.Object();
        // Climbs at most five parents and stops early at an object that has none, so above always
        // refers to a real object.
        for (int level = 0; level < 5 && above->Parent(); ++level)
            above = above->Parent();
        // A Ref, because the tile may be gone by the time the dialog closes; a plain reference
        // could not be tested for that.
        const Ref<CreatureTileController> healed = tile;
        UsePotionPanel::ShowUsePotionDialog(creature, *above,
                                            Bind(&panel,
                                                 [&panel, healed] {
                                                     if (healed) panel.OnHealDialogClose(*healed);
                                                 }),
                                            nullptr);
    }));
    tile.Listener->onSelected = Bind(&panel, [&panel, &tile] { panel.OnCreatureLongClick(tile); });

    // The selection lives in the panel's ids, not in the tile, so a selected creature that is
    // scrolled away and back is drawn selected again.
    tile.SetSelected(panel.MultiSelectionMode && Contains(panel.SelectedCreatureIds, creature->id));
    const bool interactable = panel.IsInteractable(*creature);
    tile.Listener->SetInteractable(interactable);
    if (tile.disabledOverlay) tile.disabledOverlay->SetActive(!interactable);
}

// The plain storage opening: every creature passes, none is disabled or ticked, transfer is on and
// the cache is reloaded.
void CreaturePanel::Show(TileAction onSelect, const std::string& sortOrderStorageTag) {
    Show([](const FUserCreature&) { return true; }, [](const FUserCreature&) { return false; }, std::move(onSelect),
         nullptr, std::nullopt, false, false, true, sortOrderStorageTag, true, nullptr);
}

void CreaturePanel::Show(Filter filter, Filter disabledFilter, TileAction onCreatureClick, TileAction onHealDialogClose,
                         std::optional<std::vector<std::string>> markedIds, bool tileBattleMode, bool showBorder,
                         bool transferEnabled, const std::string& sortOrderStorageTag, bool forceUpdate,
                         Ptr<FUserCreaturesList> creaturesList) {
    // These fields are set before the base Show, which may redraw at once and so fill cells that
    // read them. The selection is dropped, since its ids belong to the former opening.
    _onHealDialogClose = std::move(onHealDialogClose);
    MarkedIds = std::move(markedIds);
    TileBattleMode = tileBattleMode;
    ShowBorder = showBorder;
    _transferEnabled = transferEnabled;
    SelectedCreatureIds.clear();
    CreatureList::Show(std::move(filter), std::move(disabledFilter), std::move(onCreatureClick), sortOrderStorageTag,
                       "key.text.noCreatures", forceUpdate, std::move(creaturesList));
}

// Null until OnStart has made the adapter. The pointer leads to the adapter's own data, so its
// contents change with each refresh.
const std::vector<Ptr<FUserCreature>>* CreaturePanel::GetCreatureList() const {
    return _adapter ? &_adapter->GetList() : nullptr;
}

void CreaturePanel::SetupRemasterTitle() {
    if (!_healSelectionTitle) return;
    HealSelectionTitle& strip = *_healSelectionTitle;
    strip.Object().SetActive(true);
    strip.quantityObj->SetActive(false);
    strip.itemImg->SetTexture(Prefabs::sprites.libraryIcon.Get());
    SizeTitlePicture(220);
    strip.title->SetText(Localized("key.library.remaster.selectCreature"));
}

void CreaturePanel::OnHealDialogClose(CreatureTileController& tile) {
    if (_onHealDialogClose) _onHealDialogClose(tile);
}

void CreaturePanel::OnStart() {
    // The adapter and the fill callback come before the refresh below, as RefreshCreaturesList
    // returns at once without an adapter. A Show that ran before the start is drawn from here.
    _adapter = std::make_unique<GridScrollRectAdapter>(*this, *grid);
    grid->completeLastRow = true;
    grid->fill = Bind(this, [this](GameObject& cell, int index) { _adapter->UpdateCellViewsHolder(cell, index); });
    CreatureList::OnStart();
    RefreshCreaturesList();
    // A plain chooser stops here, and SwitchMode therefore checks each control for null. In a tab,
    // TransferBtn and ModePanel must exist under these names, as they are used unchecked below.
    if (!IsTab() || !BottomSettings) return;
    _transferButton = BottomSettings->Find("TransferBtn", Search::IncludeInactive);
    _modePanel = BottomSettings->Find("ModePanel", Search::IncludeInactive);
    sortMenuButton = BottomSettings->Find("Sort", Search::IncludeInactive);
    transferClick = _transferButton->Get<Button>();
    transferLabel = _transferButton->FindInChildren<Text>(Search::IncludeInactive);
    modeButton = _modePanel->Get<Button>();
    // Hidden by hand because SwitchMode returns early while transfer is not enabled and would then
    // leave both showing.
    _transferButton->SetActive(false);
    _modePanel->SetActive(false);
    modeButton->onClick.AddListener(Bind(this, &CreaturePanel::SwitchToDefaultMode));
    transferClick->onClick.AddListener(Bind(this, &CreaturePanel::ConvertSelectedCreatures));
    SwitchToDefaultMode();
}

// Also leaves multi-selection and drops the selected ids.
void CreaturePanel::HideHealTitle() {
    CreatureList::HideHealTitle();
    SwitchToDefaultMode();
}

void CreaturePanel::RefreshCreaturesList() {
    if (!_adapter) return;
    if (IsTab() && tabTitle) {
        // Counts the whole list, not what passes the filter: with 120 creatures, 30 of them
        // passing, and room for 250, the tab reads "120 / 250". A list not yet loaded counts as 0.
        const size_t count = _creaturesList ? _creaturesList->userCreatures.size() : 0;
        tabTitle->UpdateCounter(fmt::format("{} / {}", count, UserProfile::avaUpdate->creatureStorageSize));
    }
    if (!_creaturesList) return;
    const std::vector<Ptr<FUserCreature>> sorted = FilteredAndSorted();
    ShowEmpty(sorted.empty());
    // Add appends, so without Clear each refresh would list the creatures once more.
    _adapter->Clear();
    _adapter->Add(sorted);
}

// A creature that can't be given away may be tapped in the normal mode but not while selecting.
// One that the disabled filter matches is refused in both; without that filter none is.
bool CreaturePanel::IsInteractable(const FUserCreature& creature) const {
    const bool disabled = _disabledFilter && _disabledFilter(creature);
    return MultiSelectionMode ? creature.CanBeGivenAway() && !disabled : !disabled;
}

void CreaturePanel::OnCreatureClick(CreatureTileController& tile) {
    if (isUpdating) return;
    if (!MultiSelectionMode) {
        if (_onCreatureClick) _onCreatureClick(tile);
        return;
    }
    const std::string id = tile.GetId();
    // ToggleSelected tells the tile's new state, and the ids follow it. The Contains check keeps
    // an id from being counted and sent twice.
    if (tile.ToggleSelected()) {
        if (!Contains(SelectedCreatureIds, id)) SelectedCreatureIds.push_back(id);
    } else {
        std::erase(SelectedCreatureIds, id);
    }
    UpdateTransferLabel();
}

void CreaturePanel::OnCreatureLongClick(CreatureTileController& tile) {
    if (!_transferEnabled || tile.IsEmpty() || !tile.UserCreature()) return;
    if (!tile.UserCreature()->CanBeGivenAway()) {
        FadeNotification::ShowError(Localized("key.error.cantTransferCreature"));
        return;
    }
    // The mode changes first, so that OnCreatureClick selects the held creature instead of running
    // the opener's action. When already selecting, a long press toggles like a tap.
    if (!MultiSelectionMode) SwitchMode(true);
    OnCreatureClick(tile);
}

void CreaturePanel::UpdateTransferLabel() {
    if (transferLabel) transferLabel->SetText(Localized("key.storage.creature.transfer", SelectedCreatureIds.size()));
}

// Closing, sorting and tab scrolling are off while selecting, and the transfer controls take their
// place. The refresh comes last because the cells read MultiSelectionMode.
void CreaturePanel::SwitchMode(bool multiSelection) {
    if (!_transferEnabled) return;
    MultiSelectionMode = multiSelection;
    if (_closeButton) _closeButton->Object().SetActive(!multiSelection);
    if (sortMenuButton) sortMenuButton->SetActive(!multiSelection);
    if (_transferButton) _transferButton->SetActive(multiSelection);
    if (_modePanel) _modePanel->SetActive(multiSelection);
    if (tabNavigator) tabNavigator->ToggleScrollRect(!multiSelection);
    UpdateTransferLabel();
    if (_adapter) _adapter->Refresh();
}

void CreaturePanel::SwitchToDefaultMode() {
    // Cleared before the switch, so that the label and the refilled cells no longer show the old
    // selection.
    SelectedCreatureIds.clear();
    SwitchMode(false);
}

void CreaturePanel::ConvertSelectedCreatures() {
    if (SelectedCreatureIds.empty() || _transferring.IsOn()) return;
    ModalDialog::Show(LocalizedCount("key.modal.doYouWantToTransfer", int64_t(SelectedCreatureIds.size()),
                                     SelectedCreatureIds.size()),
                      Bind(this, [this] {
                          // Taken on confirmation rather than when the dialog opens, so a
                          // cancelled dialog holds nothing. An empty token means another transfer
                          // is still running.
                          const InFlight::Token transferring = _transferring.Begin();
                          if (!transferring) return;
                          // Copied, so that the cache loses exactly the creatures that were sent,
                          // even if the selection changes before the answer. On failure the
                          // selection and the mode stay as they are.
                          const std::vector<std::string> ids = SelectedCreatureIds;
                          Services::userCreature.ConvertCreaturesToCandies(ids, true)
                              .Keeping(transferring)
                              .OnSuccess([ids, panel = Ref(this)](const Ptr<FUpdate>& update) {
                                  // The creatures are gone whoever still looks.
                                  Cache::UserCreatures().RemoveCreature(ids);
                                  // The ids go before the update and the mode changes after it.
                                  // The panel is tested again below because OnServerUpdate runs in
                                  // between.
                                  if (panel) panel->SelectedCreatureIds.clear();
                                  update->OnServerUpdate();
                                  if (panel) panel->SwitchMode(false);
                              })
                              .OnFail(FadeNotification::ShowError);
                      }));
}

} // namespace KorvelithGo
