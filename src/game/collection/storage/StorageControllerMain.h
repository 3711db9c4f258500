// The storage dialog: the player's creatures, and the one chooser of creatures of the whole game.
#pragma once

#include "game/collection/storage/CreaturePanel.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class EggPanel;

class StorageControllerMain final : public DialogBehaviour {
public:
    using Filter = CreatureList::Filter;
    using TileAction = CreatureList::TileAction;

    /// The main menu's list: every creature, a tap leading to its details and their closing back here.
    static void ShowMyCreatures();
    /// Back to the storage from a creature's page: its list reloaded and shown silently, or opened on every creature
    /// when nobody has opened it yet, since an unopened tab lists nothing.
    static void ShowAgain();
    /// Every creature, with transfer to candies.
    void ShowAll(TileAction onCreatureClick, const std::string& sortOrderStorageTag);
    void Show(Filter filter, Filter disabledFilter, TileAction onCreatureClick, const std::string& sortOrderStorageTag);
    void ShowCreatures(Filter filter, Filter disabledFilter, TileAction onCreatureClick, TileAction onHealDialogClose,
                       std::optional<std::vector<std::string>> markedIds, bool tileBattleMode, bool showBorder,
                       const std::string& sortOrderStorageTag, bool forceUpdate, Ptr<FUserCreaturesList> creaturesList);
    /// The server's push of the whole list.
    void UpdateCreaturesList(Ptr<FUserCreaturesList> list);
    void UpdateCreature(const Ptr<FUserCreature>& creature);
    CreaturePanel& GetCreaturePanel();
    void UpdateEggs();

    using DialogBehaviour::Show;

    Ref<CreaturePanel> _creaturePanel;
    Ref<EggPanel> _eggPanel;
    /// Null until the pages are made.
    EggPanel* GetEggPanel();

protected:
    void OnShow() override;
    void OnDisable() override;
    bool DeactivateWorld() const override { return true; }

private:
    void EnableEggPanel(bool enable);
};

} // namespace KorvelithGo
