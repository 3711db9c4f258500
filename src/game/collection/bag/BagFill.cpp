/*
 * Turns the bag's items into the entries to draw and the counts shown beside them, in one pass
 * over the items and, when free foods are asked for, another over the item types.
 */
#include "game/collection/bag/BagFill.h"

#include "protocol/EnumTraits.h"

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBagItem.h"

#include <algorithm>

namespace KorvelithGo {

BagFill BagFill::Of(const std::vector<Ptr<FBagItem>>& items, const Filter& filter, bool freeFoods) {
    BagFill fill;
    for (const Ptr<FBagItem>& item : items) {
        if (!item) continue;
        // Incubators get slots like other items but take no room, so both counts leave them out.
        const bool counts = !ItemTypeEx::IsIncubator(item->type);
        if (counts) fill.itemsCount += item->count;
        if (filter && !filter(*item)) continue;
        fill.present.push_back(item->type);
        // A stacked item of 5 becomes one slot showing 5, an unstacked one of 3 becomes three
        // slots showing 1.
        if (item->stack)
            fill.slots.push_back({item, item->count});
        else
            for (int piece = 0; piece < item->count; ++piece)
                fill.slots.push_back({item, 1});
        if (counts) fill.filteredItemsCount += item->count;
    }
    if (freeFoods)
        for (const ItemType type : EnumValues<ItemType>())
            if (ItemTypeEx::IsFood(type) && std::ranges::find(fill.present, type) == fill.present.end()) {
                auto food = New<FBagItem>();
                food->type = type;
                food->count = 0;
                food->stack = true;
                food->removable = false;
                fill.slots.push_back({food, 0, true});
            }
    return fill;
}

} // namespace KorvelithGo
