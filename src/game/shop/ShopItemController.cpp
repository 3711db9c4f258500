/*
 * Fills one shop tile from a product and turns a tap on it into a confirmation. Each kind of
 * filling goes through Begin, which makes a fresh offer, and then stores the product there and
 * sets the widgets from it. The name is built from the offer alone, so it can be rebuilt when the
 * language changes. A tap passes the shared offer on to the confirmation, which therefore does not
 * depend on what the tile shows later. Until a first filling there is no offer, and taps and
 * language changes do nothing.
 */
#include "game/shop/ShopItemController.h"
#include "game/shop/ShopRules.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopItemDescription.h"
#include "game/shop/ShopPurchase.h"
#include "protocol/messages/FArtifactPrice.h"
#include "protocol/messages/FItemCreatureGroup.h"
#include "protocol/messages/FPrice.h"
#include "protocol/messages/ProductLot.h"
#include "protocol/messages/SaleSetConfig.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "shell/resources/TextureResources.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"

#include <algorithm>

namespace KorvelithGo {
Color ShopItemController::getPriceColor(bool isOfferPrice) {
    return isOfferPrice ? Color::Hex(0xFFFFFF) : Color::Hex(0x404040);
}

void ShopItemController::updatePriceTextFormat(Text& text, bool isOfferPrice) {
    text.SetColor(getPriceColor(isOfferPrice));
    text.SetFontSize(isOfferPrice ? 60 : 48);
}

void ShopItemController::OnStart() {
    EventBus::CHANGE_LANGUAGE.Subscribe(Bind(this, &ShopItemController::OnLanguage));
}

void ShopItemController::OnDestroy() {
    // Names the same object and method as in OnStart, so that the event bus no longer calls a
    // destroyed tile.
    EventBus::CHANGE_LANGUAGE.Unsubscribe(Bind(this, &ShopItemController::OnLanguage));
}

// Must come first in every filling, since the callers write straight into the new offer. The offer
// is replaced and not cleared, because a confirmation or a running purchase may still share the
// old one. The widgets go back to a plain coin price, undoing what an earlier filling of another
// kind left behind.
void ShopItemController::Begin(ShopItemType kind) {
    _offer = std::make_shared<ShopOffer>();
    _offer->shopItemType = kind;
    Object().SetActive(true);
    // A creature offer hides this, so a tile reused for a coin product has to show it again.
    priceImg->SetActive(true);
    offerPriceBg->SetActive(false);
    SetUsable(true);
}

void ShopItemController::SetPrice(int price, bool isOffer) {
    priceText->SetText(std::to_string(price));
    updatePriceTextFormat(*priceText, isOffer);
    offerPriceBg->SetActive(isOffer);
}

void ShopItemController::SetPicture(TexturePtr picture) {
    image->SetTexture(std::move(picture));
}

// Only the flag and the overlay change. The tile still takes taps, so that OnClick can say why it
// refuses.
void ShopItemController::SetUsable(bool usable) {
    _usable = usable;
    overlay->SetActive(!usable);
}

void ShopItemController::UpdateSaleSet(Ptr<SaleSetConfig> saleSet) {
    Begin(ShopItemType::SALE_SET);
    _offer->saleSet = saleSet;
    // A sale set's price keeps the tile's own look.
    priceText->SetText(std::to_string(saleSet->price));
    SetPicture(Sprites::GetCommonTexture(fmt::format("SALE_{}", EnumName(saleSet->type))));
    UpdateName();
}

void ShopItemController::UpdateCommonLot(ItemType type, Ptr<ProductLot> lot) {
    Begin(ShopItemType::COMMON);
    _offer->itemType = type;
    _offer->lot = lot;
    SetPrice(lot->price, lot->isOfferPrice);
    // The quantity can select a picture of its own; ItemPictureName holds the thresholds.
    SetPicture(Sprites::GetItemByName(ItemPictureName(type, lot->qty)));
    UpdateName();
}

void ShopItemController::UpdateArtifactLot(Ptr<FArtifactPrice> price) {
    Begin(ShopItemType::ARTIFACT);
    _offer->artifactPrice = price;
    // An artifact comes with a price but no lot. One is made up with quantity 1, so that
    // CheckPurchase and ShowLot read the price as they do for any item: an artifact at 500 becomes
    // a lot of 1 for 500.
    _offer->lot = New<ProductLot>();
    _offer->lot->qty = 1;
    _offer->lot->price = price->price->price;
    _offer->lot->isOfferPrice = price->price->isOffer;
    _offer->artifactSlot = true;
    SetPrice(price->price->price, price->price->isOffer);
    // The picture arrives through a callback, so the price, the state and the name do not wait for
    // it.
    Prefabs::textures().LoadArtifactByName(std::string(EnumName(price->name)),
                                           Bind(this, &ShopItemController::SetPicture));
    // Reads artifactSlot and artifactPrice, so both must be in the offer by now.
    UpdateArtifactState();
    UpdateName();
}

void ShopItemController::UpdateArtifactState() {
    // An offer without an artifact slot passes at once. With one, the tile is usable only if a
    // price is present and its canBuy is set.
    SetUsable(!_offer->artifactSlot || (_offer->artifactPrice && _offer->artifactPrice->canBuy));
}

void ShopItemController::UpdateUpgradeLot(std::string key, Ptr<ProductLot> lot, bool bagUpgrade) {
    Begin(ShopItemType::UPGRADE);
    _offer->lot = lot;
    // Serves twice: as it stands for the name, and with ".desc" added for the text in the
    // confirmation.
    _offer->localizeKey = std::move(key);
    _offer->bagUpgrade = bagUpgrade;
    SetPrice(lot->price, lot->isOfferPrice);
    UpdateName();
}

// The price comes as finished text and is shown unchanged. The group's own number only decides
// whether the offer is free, which it is at exactly 0.
void ShopItemController::UpdateItemCreatureLot(std::string offerId, Ptr<FItemCreatureGroup> group, std::string key,
                                               std::string price, TexturePtr picture) {
    Begin(ShopItemType::CREATURES);
    _offer->offerId = std::move(offerId);
    _offer->itemCreatureGroup = group;
    _offer->localizeKey = std::move(key);
    _offer->free = group->price == 0;
    SetPicture(std::move(picture));
    // The price here is a text and not an amount of coins, so the coin price image goes.
    priceImg->SetActive(false);
    if (_offer->free) {
        priceText->SetText(LocalizationManager::GetLocalizedValue("key.shop.donate.free"));
    } else {
        priceText->SetText(std::move(price));
        updatePriceTextFormat(*priceText, group->isOfferPrice);
        offerPriceBg->SetActive(group->isOfferPrice);
    }
    // An inactive group greys the tile, and a tap on it then reports the creature as already
    // bought.
    SetUsable(group->active);
    UpdateName();
}

void ShopItemController::DisableItem() {
    SetUsable(false);
}

// Runs at the end of each filling and again on a language change, which can reach a tile that has
// no offer yet.
void ShopItemController::UpdateName() {
    if (!_offer) return;
    std::string name;
    switch (_offer->shopItemType) {
    case ShopItemType::SALE_SET: name = LocalizedTitles::SaleSet(_offer->saleSet->type); break;
    case ShopItemType::COMMON:
        name = _offer->lot ? LocalizedTitles::ItemCount(_offer->itemType, _offer->lot->qty) : "";
        break;
    case ShopItemType::ARTIFACT:
        name = LocalizedTitles::Artifact(_offer->artifactPrice->name);
        // Artifact tiles carry a second localized text, which has to follow the language together
        // with the name.
        DescriptionText->SetText(LocalizedTitles::ArtifactDescription(EnumName(_offer->artifactPrice->name)));
        break;
    case ShopItemType::UPGRADE:
    case ShopItemType::CREATURES: name = LocalizationManager::GetLocalizedValue(_offer->localizeKey); break;
    }
    nameText->SetText(LocalizationManager::ToUpper(name));
}

void ShopItemController::OnClick() {
    // Something must be there to sell. Artifacts pass this test through the lot made for them.
    if (!_offer || (!_offer->lot && !_offer->saleSet && !_offer->itemCreatureGroup)) return;
    if (!_usable) {
        if (_offer->artifactPrice)
            FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.shop.artifactBought"));
        else if (_offer->shopItemType == ShopItemType::CREATURES)
            FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.shop.creature.alreadyBought"));
        if (_offer->artifactPrice || _offer->shopItemType == ShopItemType::CREATURES) return;
    }
    // The result is dereferenced unchecked, so a tile has to sit somewhere below a ShopController.
    ShopController& shop = *Object().FindInParents<ShopController>(Search::IncludeInactive);
    ShopItemDescription& confirmation = *shop.itemDescription;
    // The confirmation keeps the offer it shows, whatever later becomes of this tile.
    Action confirm = [offer = _offer] { OnItemConfirm(offer); };
    const std::string title = nameText->GetText();
    switch (_offer->shopItemType) {
    case ShopItemType::SALE_SET: confirmation.ShowSaleSet(*_offer->saleSet, image->GetTexture(), title, confirm); break;
    case ShopItemType::CREATURES:
        confirmation.ShowForItemCreature(*_offer, priceText->GetText(), image->GetTexture(), title, confirm);
        break;
    default: confirmation.ShowLot(*_offer, image->GetTexture(), title, confirm); break;
    }
    // Has to follow the Show call, because opening a view clears the offer it asks about.
    confirmation.AskAbout(_offer);
}

} // namespace KorvelithGo
