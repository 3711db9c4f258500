// Sending a confirmed purchase and applying its reply. The reply captures the offer, not the tile, so it is applied
// also when the tile has been refilled or destroyed meanwhile.
#pragma once

#include "game/shop/ShopOffer.h"

namespace KorvelithGo {

void OnItemConfirm(const SharedOffer& offer);

} // namespace KorvelithGo
