/*
 * Draws the bag's slots from the cached bag and carries out what a tap on them asks: to choose,
 * use or discard an item, or to watch a video for a food the bag lacks. A redraw throws the slots
 * away and builds them anew through BagFill, with the filter and callbacks that ItemsController
 * has set. A discard runs ahead of the server: the dialog asks for the quantity, the cache gives
 * it up at once, and a refusal or an error puts it back.
 */
#include "game/collection/bag/ItemsListPanel.h"
#include "game/catching/CatchCreatureController.h"
#include "game/videos/Reward.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "protocol/EnumTraits.h"
#include "shell/resources/Sprites.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/collection/bag/BagItemSlot.h"
#include "game/collection/bag/BagViews.h"
#include "game/collection/bag/RemoveItemsController.h"
#include "game/collection/items/ItemUse.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBagUpdate.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

#include <fmt/format.h>

namespace KorvelithGo {

void ItemsListPanel::OnEnable() {
    // Fetched on the first opening and kept for the later ones.
    if (!removeDialog) removeDialog = GameContext::i->GetPanel<RemoveItemsController>(removeItemsDialog);
    Cache::Bag().Update(Bind(this, &ItemsListPanel::UpdateItems));
}

void ItemsListPanel::Redraw() {
    // While the cache holds no bag, the slots on screen stay as they are.
    if (Ptr<FBagUpdate> bag = Cache::Bag().GetCachedValue()) UpdateItems(std::move(bag));
}

void ItemsListPanel::UpdateItems(Ptr<FBagUpdate> bagUpdate) {
    GameObjectEx::ClearChildren(*itemsList);
    const BagFill fill = BagFill::Of(bagUpdate->items, _filter, bool(creatureController));
    for (const BagSlotEntry& entry : fill.slots)
        AddItemSlot(entry);
    _itemsCount = fill.itemsCount;
    _filteredItemsCount = fill.filteredItemsCount;
    _allowedItemsSize = bagUpdate->allowedItemsSize;
    // Free foods are slots too, so a bag without items that offers them shows no lining.
    if (lining) lining->SetActive(fill.slots.empty());
    UpdateTotalLabel();
}

void ItemsListPanel::UpdateTotalLabel() {
    // The flag lives in the shared profile, so a redraw after a discard brings it up to date as
    // well.
    UserProfile::avaUpdate->isBagFull = _itemsCount >= _allowedItemsSize;
    totalLabel->SetText(fmt::format("{} / {}", _itemsCount, _allowedItemsSize));
    // 150 items in a room of 200 fill 0.75 of the bar; 210 fill it whole while the label still
    // reads 210 / 200. A room of 0 also gives a whole bar and is never divided by.
    if (fillBar)
        fillBar->SetFillAmount(UserProfile::avaUpdate->isBagFull || _allowedItemsSize <= 0
                                   ? 1
                                   : float(_itemsCount) / float(_allowedItemsSize));
    // Only items that passed the filter count, so a chooser can show this text while the bag holds
    // other things.
    const bool empty = _filteredItemsCount == 0 && _noItemsTextKey.has_value();
    noItemsText->SetActive(empty);
    if (empty) noItemsLabel->SetText(LocalizationManager::GetLocalizedValue(*_noItemsTextKey));
}

void ItemsListPanel::AddItemSlot(const BagSlotEntry& entry) {
    GameObject& object = itemSlotTemplate.Instantiate(itemsList.Get());
    BagItemSlot& slot = object.Get<BagItemSlot>();
    slot.SetData(entry.item, entry.count);
    object.SetActive(true);
    const ItemType type = entry.item->type;
    // The early return leaves out the discard and use handlers, since the bag has no piece to act
    // on.
    if (entry.free) {
        if (slot.freeLabel) slot.freeLabel->SetActive(true);
        if (slot.countBg) slot.countBg->SetActive(false);
        slot.button->onClick.AddListener(Bind(this, [this, type] { OfferFreeFood(type); }));
        return;
    }
    // A chooser's slots stay bright, as a tap there hands over the type and does not use the item.
    if (!_onSelect) slot.UpdateDisabledState(type);
    slot.deleteControl->onClick.AddListener(Bind(this, [this, type] { DeleteItem(type); }));
    const int count = entry.count;
    // _onSelect is read at the tap, while type and count are those of the drawing.
    slot.button->onClick.AddListener(Bind(this, [this, type, count] {
        if (_onSelect)
            _onSelect(type);
        else
            UseItem(type, count);
    }));
}

void ItemsListPanel::OfferFreeFood(ItemType food) {
    // Asked at the tap, as the creature may have been fed since the slots were drawn.
    if (creatureController && creatureController->IsCreatureNotHungry()) {
        FadeNotification::Show(Localized("key.ServiceException.Cause.CREATURE_FED_ALREADY"));
        GameContext::i->ItemsPanel().Hide();
        return;
    }
    requestedAward = food;
    GameContext::i->RewardedVideoDialogPanel().ShowDialog(
        Reward(Reward::FOOD, {std::string(EnumName(food))}), [] { GameContext::i->ItemsPanel().Hide(); },
        Sprites::GetItemByName(food));
}

void ItemsListPanel::UseItem(ItemType type, int count) {
    ItemUse::UseItem(type, count);
}

void ItemsListPanel::DeleteItem(ItemType type) {
    const Ptr<FBagItem> entry = Cache::Bag().GetCachedItem(type);
    if (!entry) return;
    // The dialog ranges to the entry's whole count, not the slot's: with an unstacked entry of 3,
    // drawn as three slots, each slot's button can discard up to 3.
    removeDialog->Show(entry, Bind(this, [this, type](int quantity) { Discard(type, quantity); }));
}

// Static, so that a reply can call it when the panel no longer exists.
void ItemsListPanel::Restore(const Ptr<FBagItem>& entry, int quantity) {
    Cache::Bag().AddToCache(entry, quantity);
}

void ItemsListPanel::Discard(ItemType type, int quantity) {
    const Ptr<FBagItem> cached = Cache::Bag().GetCachedItem(type);
    if (!cached) return;
    // A copy, since removing the last piece takes the entry out of the cache.
    const Ptr<FBagItem> entry = New<FBagItem>(type, 0, cached->removable, cached->stack);
    // The slots change before the server answers, so each reply that did not remove the items must
    // restore this same quantity.
    Cache::Bag().RemoveFromCache(type, quantity);
    Redraw();
    // The cache must be put right whatever became of the panel meanwhile; the panel only redraws if it is still there.
    const Ref<ItemsListPanel> panel = this;
    // Held apart from the panel, so that a reply can close the dialog even if the panel is gone.
    const Ref<RemoveItemsController> dialog = removeDialog;
    Services::Item.DiscardItems(type, quantity)
        .OnSuccess([panel, dialog, entry, type, quantity](bool removed) {
            if (dialog) dialog->SmoothHideSilent();
            if (removed) {
                if (panel && panel->_onRemove) panel->_onRemove(type);
                return;
            }
            // A reply can succeed and still say that nothing was removed; it is undone like an
            // error, but without a message.
            Restore(entry, quantity);
            if (panel) panel->Redraw();
        })
        .OnFail([panel, dialog, entry, quantity](Ptr<FServiceError> error) {
            if (dialog) dialog->SmoothHideSilent();
            FadeNotification::ShowError(error);
            Restore(entry, quantity);
            if (panel) panel->Redraw();
        });
}

} // namespace KorvelithGo
