// The bag: the player's items as slots, to use, discard or choose one from.
#pragma once

#include "game/collection/bag/BagFill.h"
#include "shell/dialogs/DialogBehaviour.h"

#include <optional>

namespace KorvelithGo {

class DollPanel;
class CatchCreatureController;
class ItemsListPanel;

class ItemsController final : public DialogBehaviour {
public:
    using ItemAction = Callback<void(ItemType)>;

    Ref<ItemsListPanel> itemsList;
    Ref<DollPanel> doll;
    Ref<GameObject> itemsPage, pageSwitch;
    Ref<Toggle> itemsTab, dollTab;
    Ref<GameObject> shop;

    /// The plain bag, to use and discard items.
    void Show() override;
    /// A chooser: a tap on a slot hands its type to `onSelect`.
    void Show(BagFill::Filter filter, std::optional<std::string> noItemsTextKey, ItemAction onSelect,
              ItemAction onRemove, bool activateShop);
    void Show(BagFill::Filter filter, std::optional<std::string> noItemsTextKey, ItemAction onSelect,
              bool activateShop) {
        Show(std::move(filter), std::move(noItemsTextKey), std::move(onSelect), nullptr, activateShop);
    }
    /// Foods and balls, for the catching scene, whose controller feeds the creature a food won by a video.
    void ShowFood(ItemAction onSelect, ItemAction onRemove, CatchCreatureController* creatureController = nullptr);
    void ShowArtifacts();
    /// 0 the items, 1 the artifacts.
    void ShowPage(int page);
    /// Redraws the artifacts tab from a reply, while the bag exists.
    static void UpdateArtifacts(const Ptr<FArtifactsUpdate>& update);
    void Close() { Hide(); }
    /// Opens the notice of the first artifact in the loot that carries one.
    static void HandleLoot(const FLoot& loot);

    /// The shop, filtered to what the chooser accepts.
    void OpenShop();

    void OnCreate() override;

protected:
    bool DeactivateWorld() const override { return true; }
};

} // namespace KorvelithGo
