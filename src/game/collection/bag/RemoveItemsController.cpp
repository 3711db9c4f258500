/*
 * Runs the discard dialog: Show takes the item and a callback, plus and minus move the quantity,
 * and confirming hands it to the callback. Confirming does not close the dialog; the list does so
 * when the server has answered.
 */
#include "game/collection/bag/RemoveItemsController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/messages/FBagItem.h"
#include "shell/audio/SoundManager.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"

namespace KorvelithGo {

void RemoveItemsController::Show(const Ptr<FBagItem>& bagItem, Callback<void(int)> onConfirm) {
    item = bagItem;
    callback = std::move(onConfirm);
    header->SetText(
        LocalizationManager::GetLocalizedValue("dialog.items.remove.header", LocalizedTitles::Item(bagItem->type)));
    qty = 1;
    // Reads item->count, so item must be set first.
    UpdateLabels();
    // Still sliding out after the last answer: showing it again must not let that slide hide it.
    if (Object().IsActiveSelf()) {
        StopRoutines();
        Object().SetActive(false);
    }
    DialogBehaviour::Show();
    // Undoes the lock that onYesClicked left after the last discard.
    confirmButton->SetInteractable(true);
    cancelButton->SetInteractable(true);
}

void RemoveItemsController::UpdateLabels() {
    qtyLabel->SetText(std::to_string(qty));
    // For an item of 5 the buttons keep qty from 1 to 5, though the clamp in onMinusClicked
    // reaches down to 0.
    minusButton->SetInteractable(qty > 1);
    plusButton->SetInteractable(qty < item->count);
}

void RemoveItemsController::onMinusClicked() {
    qty = std::clamp(qty - 1, 0, item->count);
    UpdateLabels();
}

void RemoveItemsController::onPlusClicked() {
    qty = std::clamp(qty + 1, 0, item->count);
    UpdateLabels();
}

void RemoveItemsController::onYesClicked() {
    // Once: the reply closes the dialog.
    confirmButton->SetInteractable(false);
    cancelButton->SetInteractable(false);
    if (callback) callback(qty);
}

void RemoveItemsController::onCancelClicked() {
    // The callback is not called, so nothing is discarded.
    SmoothHideSilent();
}

void RemoveItemsController::PlayOnShowSound() {
    SoundManager::PlaySound(SoundResources::list_open);
}

} // namespace KorvelithGo
