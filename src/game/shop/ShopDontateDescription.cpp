/*
 * Warns a player who lacks the coins for a price and offers the rewarded video panel from the same
 * dialog. Show keeps a reference to the dialog it opens, and Close uses it to tell whether that
 * dialog is still up.
 */
#include "game/shop/ShopDontateDescription.h"

#include "game/videos/RewardedVideoPanel.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/dialogs/ModalDialog.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

/// The modal dialog that the offer opened, while it is open.
Ref<ModalDialog> shown;

} // namespace

void ShopDontateDescription::Show(const Ptr<FShopConfig>&, int itemPrice) {
    // Before any player state has arrived the balance is given as 0.
    const int balance = UserProfile::avaUpdate ? UserProfile::avaUpdate->coins : 0;
    shown = &ModalDialog::Show(
        LocalizedCount("key.shop.donate.notEnough", itemPrice, std::to_string(itemPrice), std::to_string(balance)),
        RewardedVideoButton::ShowRewardedVideoPanel);
}

void ShopDontateDescription::Close() {
    // CloseModal names no dialog, so the kept reference is tested first.
    if (shown && shown->Object().IsActive()) ModalDialog::CloseModal();
    shown = nullptr;
}

} // namespace KorvelithGo
