// The items tab of the bag: draws the slots from the bag cache and discards items, undoing a refused discard.
#pragma once

#include "engine/core/Template.h"
#include "game/collection/bag/ItemsController.h"

namespace KorvelithGo {

class BagItemSlot;
class CatchCreatureController;
class RemoveItemsController;

class ItemsListPanel final : public Component {
public:
    Template itemSlotTemplate;
    Ref<RemoveItemsController> removeDialog;
    Ref<GameObject> noItemsText;
    Ref<Text> noItemsLabel;
    Ref<Text> totalLabel;
    /// How full the bag is, beside the total.
    Ref<Box> fillBar;
    Ref<GameObject> itemsList;
    /// The bag's mark behind the slots, which would show between them.
    Ref<GameObject> lining;

    ItemsController::ItemAction _onSelect, _onRemove;
    BagFill::Filter _filter;
    std::optional<std::string> _noItemsTextKey = "key.text.noItems";
    int _itemsCount = 0, _filteredItemsCount = 0, _allowedItemsSize = 0;
    /// Set only by the catching scene's food chooser, which offers the foods the bag lacks for a video.
    Ref<CatchCreatureController> creatureController;
    /// The food whose free video the player last asked for.
    std::optional<ItemType> requestedAward;

    void Show() { SetActive(true); }
    void UpdateItems(Ptr<FBagUpdate> bagUpdate);
    void UpdateTotalLabel();
    void DeleteItem(ItemType type);
    void UseItem(ItemType type, int count);
    /// From the cache's current value.
    void Redraw();

    void OnEnable() override;

private:
    void AddItemSlot(const BagSlotEntry& entry);
    void OfferFreeFood(ItemType food);
    void Discard(ItemType type, int quantity);
    static void Restore(const Ptr<FBagItem>& entry, int quantity);
};

} // namespace KorvelithGo
