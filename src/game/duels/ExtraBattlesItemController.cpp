/*
 * Fills one tile of the extra-duels list from a pack and passes taps on it to the callback given
 * at setup. A negative price marks a pack that is paid for by watching a video, and both the look
 * of the tile and the handling of a tap turn on that sign.
 */
#include "game/duels/ExtraBattlesItemController.h"

#include "engine/ui/Text.h"
#include "game/duels/DuelRules.h"
#include "game/shop/ShopItemController.h"
#include "protocol/messages/ExtraPack.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

#include <fmt/format.h>

namespace KorvelithGo {

void ExtraBattlesItemController::SetupItem(std::string extraPackName, Ptr<ExtraPack> extraPack,
                                           BuyAction buyExtraBattles) {
    Object().SetActive(true);
    _extraPackName = std::move(extraPackName);
    _extraPack = std::move(extraPack);
    _buyExtraBattles = std::move(buyExtraBattles);
    // The parameters have been moved from by now, so the rest reads the members.
    Battles->SetText(fmt::format("+{}", _extraPack->wizardBattles));
    const bool video = _extraPack->price < 0;
    Price->SetText(video ? Localized("key.button.watch") : fmt::format("{}", _extraPack->price));
    priceIcon->SetActive(!video);
    rewardIcon->SetActive(video);
    // The cover shows availability as it was at setup; OnClick asks again at the tap.
    disabledCover->SetActive(video && !IsRewardAvailable());
    offerBg->SetActive(_extraPack->isOfferPrice);
    ShopItemController::updatePriceTextFormat(*Price, _extraPack->isOfferPrice);
}

bool ExtraBattlesItemController::IsRewardAvailable() {
    // Without an ava update there is nothing to judge by, and the video counts as unavailable.
    return UserProfile::avaUpdate && DuelRules::IsDuelVideoAvailable(UserProfile::avaUpdate->rewardedVideoUpdate.Get());
}

void ExtraBattlesItemController::OnClick() {
    if (!_extraPack) return;
    if (_extraPack->price < 0 && !IsRewardAvailable()) {
        FadeNotification::ShowError(Localized("key.rewarded_video.error.daily_limit_reached"));
        return;
    }
    _buyExtraBattles(_extraPackName, _extraPack->price);
}

} // namespace KorvelithGo
