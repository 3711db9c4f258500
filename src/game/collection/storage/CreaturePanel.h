// The storage's creature tab: the list on a grid that keeps tiles only for the rows in view, with marks, disabled
// cells, and the multi-select in which creatures are given away for candies.
#pragma once

#include "engine/ui/RecyclingGrid.h"
#include "game/collection/storage/CreatureList.h"
#include "shell/widgets/InFlight.h"

namespace KorvelithGo {

class CreaturePanel;

/// Feeds the grid with creatures in the order shown.
class GridScrollRectAdapter {
public:
    GridScrollRectAdapter(CreaturePanel& panel, RecyclingGrid& grid) : _creaturePanel(panel), _grid(grid) {}

    void Add(const std::vector<Ptr<FUserCreature>>& list);
    void Clear();
    void ChangeModels(const std::vector<Ptr<FUserCreature>>& list);
    /// Fills the cells in view anew.
    void Refresh();
    const std::vector<Ptr<FUserCreature>>& GetList() const { return _data; }
    void UpdateCellViewsHolder(GameObject& cell, int index);

private:
    CreaturePanel& _creaturePanel;
    Ref<RecyclingGrid> _grid;
    std::vector<Ptr<FUserCreature>> _data;
};

class CreaturePanel final : public CreatureList {
public:
    static constexpr char CREATURE_LIST_SORT_PERSIST_TAG_MONSTRUM[] = "creatures_list";
    static constexpr char CREATURE_LIST_SORT_PERSIST_TAG_REMASTER_CREATURE[] = "remaster";
    static constexpr char CREATURE_LIST_SORT_PERSIST_TAG_BUDDY_SELECT[] = "buddy_select";
    static constexpr char CREATURE_LIST_SORT_PERSIST_TAG_ENCOUNTER_DEFENDER[] = "encounter";
    static constexpr char CREATURE_LIST_SORT_PERSIST_TAG_USE_ITEM[] = "use_item";
    static constexpr char CREATURE_LIST_SORT_PERSIST_TAG_TRANSFER_FROM_CATCH_SCREEN[] = "transfer";
    static constexpr char CREATURE_LIST_SORT_PERSIST_TAG_WIZARDS_BATTLE[] = "wizard_battle";
    static constexpr char CREATURE_LIST_SORT_PERSIST_TAG_RESIST_DETAILS[] = "resist_details";

    using CreatureList::Show;
    /// Everything, with none disabled and transfer on, freshly read.
    void Show(TileAction onSelect, const std::string& sortOrderStorageTag);
    void Show(Filter filter, Filter disabledFilter, TileAction onCreatureClick, TileAction onHealDialogClose,
              std::optional<std::vector<std::string>> markedIds, bool tileBattleMode, bool showBorder,
              bool transferEnabled, const std::string& sortOrderStorageTag, bool forceUpdate,
              Ptr<FUserCreaturesList> creaturesList);
    /// Null before the grid exists. The details screen swipes through it.
    const std::vector<Ptr<FUserCreature>>* GetCreatureList() const;
    /// Names the remaster above the list that it chooses from.
    void SetupRemasterTitle();
    void SetTransferEnabled(bool value) { _transferEnabled = value; }
    void OnHealDialogClose(CreatureTileController& tile);

    void HideHealTitle() override;
    void RefreshCreaturesList() override;
    void SwitchMode(bool multiSelection);
    void SwitchToDefaultMode();
    void ConvertSelectedCreatures();
    void OnCreatureClick(CreatureTileController& tile);
    void OnCreatureLongClick(CreatureTileController& tile);

    bool TileBattleMode = false;
    bool ShowBorder = false;
    std::optional<std::vector<std::string>> MarkedIds;
    bool MultiSelectionMode = false;
    std::vector<std::string> SelectedCreatureIds;

    Ref<RecyclingGrid> grid;
    Ref<GameObject> _transferButton, _modePanel, sortMenuButton;
    Ref<Text> transferLabel;
    Ref<Button> modeButton, transferClick;

    void OnStart() override;

private:
    friend class GridScrollRectAdapter;

    void UpdateTransferLabel();
    bool IsInteractable(const FUserCreature& creature) const;

    TileAction _onHealDialogClose;
    bool _transferEnabled = true;
    /// A transfer has been asked for and not yet answered: the transfer button then asks nothing more, so that the
    /// selected creatures are sent once.
    InFlight _transferring;
    std::unique_ptr<GridScrollRectAdapter> _adapter;
};

} // namespace KorvelithGo
