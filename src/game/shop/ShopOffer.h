// What one shop tile sells. A tile that is refilled gets a new offer, so that a confirmation or a purchase that is
// under way keeps the one it was opened with, and its reply is applied even when the tile is gone.
#pragma once

#include "protocol/Forward.h"
#include "shell/widgets/InFlight.h"
#include "util/Prelude.h"

#include <memory>
#include <string>

namespace KorvelithGo {

enum class ShopItemType { SALE_SET, COMMON, UPGRADE, ARTIFACT, CREATURES };

struct ShopOffer {
    ShopItemType shopItemType = ShopItemType::COMMON;
    ItemType itemType{};
    Ptr<FArtifactPrice> artifactPrice; ///< artifact tiles
    Ptr<ProductLot> lot;               ///< item, upgrade and artifact tiles; an upgrade's is the held configuration's
    Ptr<SaleSetConfig> saleSet;
    Ptr<FItemCreatureGroup> itemCreatureGroup;
    std::string offerId; ///< creature offers
    std::string localizeKey;
    bool bagUpgrade = false;
    bool artifactSlot = false;
    bool free = false;
    bool processing = false; ///< a purchase of this offer is under way
    InFlight claiming;       ///< a creature offer's claim: a second tap asks nothing more while it is under way
};

using SharedOffer = std::shared_ptr<ShopOffer>;

} // namespace KorvelithGo
