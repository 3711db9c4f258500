// The offer of more coins to a player whose balance is below a price: it says how many are short, and leads to the
// daily video bonuses, which are where coins come from on this shop.
#pragma once

#include "protocol/Forward.h"

namespace KorvelithGo {

class ShopDontateDescription {
public:
    static void Show(const Ptr<FShopConfig>& shopConfig, int itemPrice);
    /// Only when the offer is the dialog that is open.
    static void Close();
};

} // namespace KorvelithGo
