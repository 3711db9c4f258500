/*
 * Holds the shop's rules as plain functions without widgets or state of their own: picture names,
 * the check before a purchase, the dust for an artifact, and when the configuration is due for a
 * recheck.
 */
#include "game/shop/ShopRules.h"

#include "protocol/ItemTypeEx.h"
#include "protocol/WireValue.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FShopConfig.h"

#include <algorithm>

namespace KorvelithGo {

std::string ItemPictureName(ItemType type, int qty) {
    std::string name(EnumName(type));
    const bool countedByOne = type == ItemType::LURE || type == ItemType::INCENSE || type == ItemType::SHOVEL ||
                              type == ItemType::EXPERIENCE_BOOSTER;
    const bool countedByTwenty =
        ItemTypeEx::IsBall(type) || ItemTypeEx::IsHeal(type) || ItemTypeEx::IsResurrection(type);
    // The plain picture stands for the basic quantity, 1 or 20 by type. A lure lot of 8 gets the
    // suffix _8, while balls get none at 20 and _50 at 50.
    if ((countedByOne && qty > 1) || (countedByTwenty && qty > 20)) name += fmt::format("_{}", qty);
    return name;
}

std::string OfferPictureName(std::string_view offerId) {
    std::string name(offerId);
    // An id such as a.b.c becomes a_b_c.
    std::ranges::replace(name, '.', '_');
    return name;
}

std::optional<ShopRefusal> CheckPurchase(const ShopOffer& offer, const FAvaUpdate& player) {
    const bool takesRoom = offer.shopItemType != ShopItemType::UPGRADE && !offer.artifactSlot &&
                           offer.shopItemType != ShopItemType::CREATURES && !ItemTypeEx::IsIncubator(offer.itemType);
    // A full bag is reported before a lack of coins when both apply.
    if (player.isBagFull && takesRoom) return ShopRefusal::BagFull;
    // Coins equal to the price are enough.
    if (offer.lot && player.coins < offer.lot->price) return ShopRefusal::TooFewCoins;
    if (offer.saleSet && player.coins < offer.saleSet->price) return ShopRefusal::TooFewCoins;
    return std::nullopt;
}

int ArtifactDust(int sellPrice, float dustFactor) {
    // Factors below 1 count as 1. Adding 0.49 before the cut rounds to the nearest number with
    // halves going down: 75 at 1.5 is 112.5, then 112.99, and gives 112.
    const float dust = float(sellPrice) * std::max(1.0f, dustFactor) + 0.49f;
    // Converting a float outside the range of int is undefined, so such values give 0. The negated
    // comparison also catches NaN.
    return dust >= 2147483647.0f || !(dust > -2147483648.0f) ? 0 : int(dust);
}

Bytes ShopConfigDigest(const Ptr<FShopConfig>& config) {
    // No configuration is hashed as an empty wire value, so there is a digest in either case.
    return FConfig::GetMd5HashAsSbyte(config ? WireValue(Ptr<FObject>(config)) : WireValue());
}

bool ShopConfigNeedsCheck(bool requestInProgress, double lastLoad, double now) {
    // A negative load time means nothing has been loaded. After a load at 100 the check is due
    // above 120, not at 120 itself.
    return !requestInProgress && lastLoad >= 0 && now > lastLoad + 20;
}

} // namespace KorvelithGo
