// The shop's arithmetic and checks, apart from any scene.
#pragma once

#include "game/shop/ShopOffer.h"
#include "protocol/Collections.h"

#include <optional>

namespace KorvelithGo {

/// The item picture of a lot: a few kinds show their quantity when it is more than one, balls and potions above 20.
std::string ItemPictureName(ItemType type, int qty);
/// The picture of a creature offer without a creature: its id, with '.' as '_'.
std::string OfferPictureName(std::string_view offerId);

enum class ShopRefusal { BagFull, TooFewCoins };
/// Why the device refuses to send the purchase, if it does.
std::optional<ShopRefusal> CheckPurchase(const ShopOffer& offer, const FAvaUpdate& player);

/// The dust that giving an artifact up brings.
int ArtifactDust(int sellPrice, float dustFactor);

/// The digest that the server compares with its own; that of an absent configuration when there is none.
Bytes ShopConfigDigest(const Ptr<FShopConfig>& config);

/// Whether showing the shop asks the server if the held configuration is still current.
bool ShopConfigNeedsCheck(bool requestInProgress, double lastLoad, double now);

} // namespace KorvelithGo
