/*
 * Filters, sorts and draws creatures that come from the caller or from the creature cache. Show
 * stores the filter, the tap action and the sort order, then draws a given list or starts a reload
 * through UpdateData, whose callbacks store the result and end the loading state. A new order or a
 * replaced creature also goes through the virtual RefreshCreaturesList, so a subclass can draw the
 * same data in its own way.
 */
#include "game/collection/storage/CreatureList.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/collection/heal/HealSelectionTitle.h"
#include "game/collection/tile/CreatureTileController.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/cache/Cache.h"
#include "shell/GameObjectEx.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/LongPress.h"
#include "shell/widgets/SelectionPanel.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"

#include <fmt/format.h>

namespace KorvelithGo {

// Ends in one of three ways: a given list is drawn at once; without one, a forced update or a
// former caller's list leads to a reload; otherwise the tiles stay as they are until the next
// refresh. The filter and order are set first because the refresh reads them.
void CreatureList::Show(Filter filter, Filter disabledFilter, TileAction onCreatureClick,
                        const std::string& sortOrderStorageTag, std::string noCreaturesTextKey, bool forceUpdate,
                        Ptr<FUserCreaturesList> creaturesList) {
    _filter = std::move(filter);
    _disabledFilter = std::move(disabledFilter);
    _onCreatureClick = std::move(onCreatureClick);
    // The tag becomes part of the storage key: a tag of "heal" gives a key ending in "tag_heal".
    // The order is CP when nothing has been saved.
    _currentSort = std::make_unique<SavableValue<SortType>>(
        "Pavmire.UI.CreaturesList.SortOrder.tag_" + sortOrderStorageTag, SortType::CP);
    emptyTextKey = std::move(noCreaturesTextKey);
    if (creaturesList) {
        // Stays set until a reload ends, so the next opening without a list reloads even when not
        // forced, rather than keep this caller's creatures.
        customListProvided = true;
        _creaturesList = std::move(creaturesList);
        RefreshCreaturesList();
        isUpdating = false;
        UpdateEmptyText();
    } else if (forceUpdate || customListProvided) {
        UpdateData();
    }
}

void CreatureList::UpdateData() {
    // Set before the cache is asked: should the callbacks run within Update, setting it afterwards
    // would leave the list loading for good. CreaturePanel ignores taps while it is set.
    isUpdating = true;
    UserCreaturesCache& cache = Cache::UserCreatures();
    cache.Update(Bind(this, &CreatureList::UpdateCreaturesList), Bind(this, &CreatureList::OnProcessingFinished));
    // Until the read ends; the key stays, for the text that follows it.
    if (cache.IsProcessing() && emptyText) emptyText->SetText(Localized("key.loading"));
}

void CreatureList::UpdateCreaturesList(Ptr<FUserCreaturesList> data) {
    _creaturesList = std::move(data);
    RefreshCreaturesList();
    isUpdating = false;
}

void CreatureList::OnProcessingFinished() {
    customListProvided = false;
    isUpdating = false; // a failed read ends the loading state too
    UpdateEmptyText();
}

// Swaps the entry inside the held list object and stops at the first match. With an unknown id
// nothing is swapped, yet the list is still redrawn.
void CreatureList::UpdateData(const Ptr<FUserCreature>& creature) {
    if (!_creaturesList) return;
    for (Ptr<FUserCreature>& shown : _creaturesList->userCreatures)
        if (shown->id == creature->id) {
            shown = creature;
            break;
        }
    UpdateEmptyText();
    RefreshCreaturesList();
}

// Works on its own vector, so sorting leaves the order in _creaturesList untouched.
std::vector<Ptr<FUserCreature>> CreatureList::FilteredAndSorted() const {
    std::vector<Ptr<FUserCreature>> passed;
    if (!_creaturesList || !_filter) return passed;
    for (const Ptr<FUserCreature>& creature : _creaturesList->userCreatures)
        if (_filter(*creature)) passed.push_back(creature);
    CreatureSorting::Sort(passed, CurrentSort());
    return passed;
}

// Makes one tile per creature. Clearing comes before the null check, so a missing list leaves no
// stale tiles.
void CreatureList::RefreshCreaturesList() {
    if (list) GameObjectEx::ClearChildren(*list);
    if (!_creaturesList) return;
    const std::vector<Ptr<FUserCreature>> creatures = FilteredAndSorted();
    ShowEmpty(creatures.empty());
    if (!list) return;
    for (const Ptr<FUserCreature>& creature : creatures) {
        auto& tile = Prefabs::ui.items.creatureTile.Instantiate(list.Get()).Get<CreatureTileController>();
        tile.Configure(false, false);
        tile.SetModel(creature);
        // Reads _onCreatureClick at the tap, so an action set by a later Show works on tiles
        // already made.
        tile.Listener->onClick.AddListener(Bind(this, [this, &tile] {
            if (_onCreatureClick) _onCreatureClick(tile);
        }));
    }
}

SortType CreatureList::CurrentSort() const {
    return _currentSort ? _currentSort->Value() : SortType::CP;
}

// The order is saved first because the redraw reads it through CurrentSort.
void CreatureList::SortBy(SortType type) {
    if (_currentSort) _currentSort->SetValue(type);
    RefreshCreaturesList();
}

void CreatureList::UpdateEmptyText() {
    if (emptyText && !emptyTextKey.empty()) emptyText->SetText(Localized(emptyTextKey));
}

void CreatureList::UpdateEmptyText(std::string key) {
    emptyTextKey = std::move(key);
    UpdateEmptyText();
}

void CreatureList::ShowEmpty(bool empty) {
    if (emptyText) emptyText->Object().SetActive(empty);
    if (emptyState) emptyState->SetActive(empty);
    // With nobody to choose, the chooser's "choose a creature" would only contradict the empty text.
    if (_healSelectionTitle && _healSelectionTitle->hint) _healSelectionTitle->hint->Object().SetActive(!empty);
}

// purpose and hint may be absent from the strip; its other parts are used unchecked and must be
// set.
void CreatureList::SetupHealTitle(ItemType itemType, int quantity) {
    if (!_healSelectionTitle) return;
    HealSelectionTitle& strip = *_healSelectionTitle;
    strip.Object().SetActive(true);
    strip.quantityObj->SetActive(true);
    strip.quantity->SetText(fmt::format("{}", quantity));
    strip.itemImg->SetTexture(Sprites::GetItemByName(itemType));
    SizeTitlePicture(ItemTypeEx::IsResurrection(itemType) ? 300 : 260);
    strip.title->SetText(LocalizedTitles::Item(itemType));
    const bool heal = ItemTypeEx::IsHeal(itemType);
    if (strip.purpose)
        strip.purpose->SetText(
            LocalizationManager::GetLocalizedValue(heal ? "key.potionUseMenu.title" : "key.resurrectionUseMenu.title"));
    if (strip.hint)
        strip.hint->SetText(LocalizationManager::GetLocalizedValue(heal ? "key.potionUseMenu.selectCreature"
                                                                        : "key.resurrectionUseMenu.selectCreature"));
    if (emptyText) UpdateEmptyText(heal ? "key.noCreatues.heal" : "key.noCreatues.ressurect");
}

// Needs _healSelectionTitle, which both callers check first. A picture without a LayoutElement
// keeps its size.
void CreatureList::SizeTitlePicture(float side) {
    if (auto* size = _healSelectionTitle->itemImg->Object().TryGet<LayoutElement>()) {
        size->Set(&Sizing::width, std::optional(side));
        size->Set(&Sizing::height, std::optional(side));
    }
}

void CreatureList::HideHealTitle() {
    if (_healSelectionTitle) _healSelectionTitle->Object().SetActive(false);
}

// Has to run before OnStart, which fills the sort menu and needs _orderButton for it.
void CreatureList::SetBottomSettings(GameObject& settings) {
    TabPanel::SetBottomSettings(settings);
    _orderButton = settings.FindInChildren<SelectionPanel>(Search::IncludeInactive);
}

void CreatureList::OnStart() {
    RefreshCreaturesList();
    if (IsTab() && _orderButton) FillSortMenu();
}

void CreatureList::FillSortMenu() {
    const Sprites& sprites = Prefabs::sprites;
    // Each entry keeps its own sort type by value and hands it to SortBy at the tap.
    const auto entry = [this](const char* key, const Texture2DAsset& icon, SortType type) {
        return MenuItem{key, icon.Get(), Bind(this, [this, type] { SortBy(type); })};
    };
    _orderButton->Items = {
        entry("key.creature.details.creadex", sprites.menuBestiary, SortType::CREADEX),
        entry("key.storage.sort.date", sprites.menuDate, SortType::DATE),
        entry("key.storage.sort.group3", sprites.menuGroup3, SortType::F3),
        entry("key.storage.sort.group2", sprites.menuGroup2, SortType::F2),
        entry("key.storage.sort.group1", sprites.menuGroup1, SortType::F1),
        entry("key.storage.sort.hp", sprites.menuHeal, SortType::HP),
        entry("key.storage.sort.cp", sprites.menuCp, SortType::CP),
        entry("key.storage.sort.name", sprites.menuName, SortType::NAME),
    };
    _orderButton->UpdateItems();
}

} // namespace KorvelithGo
