#include "game/collection/bag/BagFill.h"

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBagItem.h"

namespace KorvelithGo {

BagFill BagFill::Of(const std::vector<Ptr<FBagItem>>& items, const Filter& filter) {
    BagFill fill;
    for (const Ptr<FBagItem>& item : items) {
        if (!item) continue;
        const bool counts = !ItemTypeEx::IsIncubator(item->type);
        if (counts) fill.itemsCount += item->count;
        if (filter && !filter(*item)) continue;
        fill.present.push_back(item->type);
        if (item->stack)
            fill.slots.push_back({item, item->count});
        else
            for (int piece = 0; piece < item->count; ++piece)
                fill.slots.push_back({item, 1});
        if (counts) fill.filteredItemsCount += item->count;
    }
    return fill;
}

} // namespace KorvelithGo
