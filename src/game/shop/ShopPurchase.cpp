#include "game/shop/ShopPurchase.h"

#include "game/collection/artifacts/ArtifactDetailsPanel.h"
#include "game/collection/bag/ItemsController.h"

#include "game/shop/ShopController.h"
#include "game/shop/ShopItemDescription.h"
#include "game/shop/ShopRules.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FArtifactPrice.h"
#include "protocol/messages/FArtifactsUpdate.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FPurchaseResult.h"
#include "protocol/messages/ProductLot.h"
#include "protocol/messages/SaleSetConfig.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

/// Only while it still asks about that offer: the player may have gone on to another meanwhile.
void CloseConfirmation(const ShopOffer& offer) {
    if (!GameContext::i) return;
    ShopItemDescription& confirmation = *GameContext::i->ShopPanel().itemDescription;
    if (confirmation.AsksAbout(offer)) confirmation.Close();
}

void HandleError(const SharedOffer& offer, const Ptr<FServiceError>& error) {
    offer->processing = false;
    FadeNotification::ShowError(error);
}

void HandleUpdate(const SharedOffer& offer, const Ptr<FAvaUpdate>& player) {
    offer->processing = false;
    CloseConfirmation(*offer);
    UpdateHandlers::Handle(player);
    // The coins ring in the shop; closed meanwhile, the notice alone tells of the purchase.
    if (GameContext::i && GameContext::i->ShopPanel().IsActive())
        SoundManager::PlaySound(SoundResources::coins_ringing);
    FadeNotification::Show(LocalizationManager::GetLocalizedValue("key.notification.done"));
    if (offer->shopItemType == ShopItemType::UPGRADE) {
        // The lot is the held configuration's own, so the next freshness check sees the change. The tile that sells
        // it may have been refilled meanwhile, by a hide for one.
        if (--offer->lot->qty <= 0 && GameContext::i) GameContext::i->ShopPanel().RemoveSoldOut(offer->lot);
    }
    Cache::Bag().Update();
}

void Send(const SharedOffer& offer) {
    const auto onUpdate = [offer](Ptr<FAvaUpdate> player) { HandleUpdate(offer, player); };
    const auto onError = [offer](Ptr<FServiceError> error) { HandleError(offer, error); };
    switch (offer->shopItemType) {
    case ShopItemType::UPGRADE:
        (offer->bagUpgrade ? Services::player.UpgradeBag() : Services::player.UpgradeCreatureStorage())
            .OnSuccess(onUpdate)
            .OnFail(onError);
        break;
    case ShopItemType::ARTIFACT:
        Services::player.BuyArtifactInShop(offer->artifactPrice->name)
            .OnSuccess([offer](Ptr<FArtifactsUpdate> reply) {
                HandleUpdate(offer, reply->avaUpdate);
                // The collection registers the bag and the notice; the shop tested alone goes without them.
                if (!Prefabs::ui.artifactNotificationPanel.Get()) return;
                ItemsController::UpdateArtifacts(reply);
                GameContext::i->ArtifactsNotificationPanel().Show(offer->artifactPrice->name, reply->notification);
            })
            .OnFail(onError);
        break;
    case ShopItemType::COMMON:
        Services::player.Buy(offer->itemType, offer->lot->qty, offer->lot->price)
            .OnSuccess([offer](Ptr<FAvaUpdate> player) {
                HandleUpdate(offer, player);
                Cache::Bag().Update();
            })
            .OnFail(onError);
        break;
    case ShopItemType::SALE_SET: Services::player.BuySaleSet(offer->saleSet).OnSuccess(onUpdate).OnFail(onError); break;
    case ShopItemType::CREATURES: break;
    }
}

} // namespace

void OnItemConfirm(const SharedOffer& offer) {
    if (offer->processing) return;
    if (const auto refusal = CheckPurchase(*offer, *UserProfile::avaUpdate)) {
        const char* key = *refusal == ShopRefusal::BagFull ? "key.error.bagIsFull" : "key.shop.notEnoughCoins";
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue(key));
        return;
    }
    if (offer->shopItemType == ShopItemType::CREATURES) {
        ShopController::ClaimFree(offer);
        return;
    }
    offer->processing = true;
    Send(offer);
}

} // namespace KorvelithGo
