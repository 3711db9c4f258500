// Asks how many of an item to discard.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class RemoveItemsController final : public DialogBehaviour {
public:
    Ref<Text> header, qtyLabel;
    Ref<Button> minusButton, plusButton, confirmButton, cancelButton;
    // Its count is the upper bound of qty, so the labels and the click handlers need it set by
    // Show.
    Ptr<FBagItem> item;
    int qty = 1;
    // Called with qty on confirming but not on cancelling; the next Show replaces it.
    Callback<void(int)> callback;

    using DialogBehaviour::Show;
    void Show(const Ptr<FBagItem>& bagItem, Callback<void(int)> onConfirm);
    void onMinusClicked();
    void onPlusClicked();
    void onYesClicked();
    void onCancelClicked();
    void UpdateLabels();

protected:
    void PlayOnShowSound() override;
};

} // namespace KorvelithGo
