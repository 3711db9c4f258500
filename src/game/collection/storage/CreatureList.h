// A sortable, filterable list of the player's creatures on tiles: the base of the storage's grid, and a plain list of
// its own where a chooser needs no more. Each sort tag keeps its own order across openings and restarts.
#pragma once

#include "engine/Forward.h"
#include "game/collection/storage/CreatureSorting.h"
#include "shell/tabs/TabPanel.h"

#include <memory>

namespace KorvelithGo {

class CreatureTileController;
class HealSelectionTitle;
class SelectionPanel;

class CreatureList : public TabPanel {
public:
    using Filter = Callback<bool(const FUserCreature&)>;
    using TileAction = Callback<void(CreatureTileController&)>;
    using DialogBehaviour::Show;

    /// A null filter lists nothing. With a caller's list, that list is shown as it is.
    void Show(Filter filter, Filter disabledFilter, TileAction onCreatureClick, const std::string& sortOrderStorageTag,
              std::string noCreaturesTextKey, bool forceUpdate, Ptr<FUserCreaturesList> creaturesList);
    /// Reloads from the creature cache.
    void UpdateData();
    /// Replaces the one of the same id, and redraws.
    void UpdateData(const Ptr<FUserCreature>& creature);
    void UpdateCreaturesList(Ptr<FUserCreaturesList> data);
    void SortBy(SortType type);
    SortType CurrentSort() const;
    void UpdateEmptyText();
    void UpdateEmptyText(std::string key);
    /// Names the potion and how many are left, and the empty text that goes with its kind.
    void SetupHealTitle(ItemType itemType, int quantity);
    virtual void HideHealTitle();
    virtual void RefreshCreaturesList();

    /// Those that pass the filter, in the current order.
    std::vector<Ptr<FUserCreature>> FilteredAndSorted() const;
    const Ptr<FUserCreaturesList>& ShownList() const { return _creaturesList; }
    bool IsUpdating() const { return isUpdating; }
    /// Whether an opener has set the list up: its filter, its taps and its order come with each opening.
    bool WasOpened() const { return _currentSort != nullptr; }

    Ref<Text> emptyText;
    /// What is shown with the empty text, if there is more to it.
    Ref<GameObject> emptyState;
    /// Where the plain list puts its tiles.
    Ref<GameObject> list;
    Ref<SelectionPanel> _orderButton;
    Ref<HealSelectionTitle> _healSelectionTitle;

    void SetBottomSettings(GameObject& settings) override;
    void OnStart() override;

protected:
    void ShowEmpty(bool empty);
    /// The title strip's picture, square.
    void SizeTitlePicture(float side);
    void FillSortMenu();
    void OnProcessingFinished();

    std::string emptyTextKey;
    bool isUpdating = false;
    Ptr<FUserCreaturesList> _creaturesList;
    Filter _filter;
    Filter _disabledFilter;
    TileAction _onCreatureClick;
    std::unique_ptr<SavableValue<SortType>> _currentSort;
    bool customListProvided = false;
};

} // namespace KorvelithGo
