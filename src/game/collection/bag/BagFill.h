// How full the bag is, and which slots its list shows: the rules of the items tab, with no scene.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

struct BagSlotEntry {
    Ptr<FBagItem> item;
    int count = 0;     ///< a stacked item's whole count, else 1
    bool free = false; ///< a food the bag lacks, offered for a video in the catching scene
};

struct BagFill {
    using Filter = Callback<bool(const FBagItem&)>;

    std::vector<BagSlotEntry> slots;
    std::vector<ItemType> present; ///< the types that passed the filter, in list order
    int itemsCount = 0;            ///< all items but incubators
    int filteredItemsCount = 0;    ///< those that passed the filter, but incubators

    /// With `freeFoods`, each food that no slot shows follows as a free slot of count 0, in the enumeration's order.
    static BagFill Of(const std::vector<Ptr<FBagItem>>& items, const Filter& filter, bool freeFoods = false);
    bool IsFull(int allowedItemsSize) const { return itemsCount >= allowedItemsSize; }
};

} // namespace KorvelithGo
