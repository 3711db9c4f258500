/*
 * Edits the cached bag in place, ahead of the server. The edits go through OnCacheEntryUpdate,
 * which finds or makes up the entry, and a mismatch leads to Update, whose read replaces the
 * guess.
 */
#include "service/cache/BagCache.h"

#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FLoot.h"
#include "service/Services.h"
#include "util/Log.h"

namespace KorvelithGo {

Async<Ptr<FBagUpdate>> BagCache::ReadFromServer() {
    return Services::Item.GetUserItems();
}

Ptr<FBagItem> BagCache::GetCachedItem(ItemType type) const {
    if (const Ptr<FBagUpdate> bag = GetCachedValue())
        for (const Ptr<FBagItem>& item : bag->items)
            if (item->type == type) return item;
    return nullptr;
}

void BagCache::RemoveFromCache(ItemType type, int quantity) {
    OnCacheEntryUpdate(type, [&](FBagItem& item) {
        item.count -= quantity;
        // With 3 held, removing 1 leaves 2 and is done, while removing 3 leaves 0 and drops the
        // entry. Removing 5 gives -2, so cache and server disagree and the bag is read again.
        if (item.count > 0 || (item.count == 0 && RemoveCachedItem(type))) return;
        Log::w(fmt::format("FBagUpdate cache value error: {}", type));
        Update();
    });
}

void BagCache::AddToCache(const Ptr<FBagItem>& bagItem, int quantity) {
    OnCacheEntryUpdate(bagItem->type, [&](FBagItem& item) {
        item.count += quantity;
        item.removable = bagItem->removable;
        item.stack = bagItem->stack;
    });
}

void BagCache::ApplyToCache(const Ptr<FLoot>& loot) {
    for (const auto& [type, quantity] : loot->GetItems())
        if (!OnCacheEntryUpdate(type, [&](FBagItem& item) { item.count += quantity; })) return;
}

bool BagCache::RemoveCachedItem(ItemType type) {
    const Ptr<FBagUpdate> bag = GetCachedValue();
    const auto ofType = [type](const Ptr<FBagItem>& item) { return item->type == type; };
    // With duplicates nothing is erased, and RemoveFromCache falls back to a fresh read.
    if (!bag || std::ranges::count_if(bag->items, ofType) != 1) return false;
    std::erase_if(bag->items, ofType);
    return true;
}

bool BagCache::OnCacheEntryUpdate(ItemType type, const Callback<void(FBagItem&)>& action) {
    const Ptr<FBagUpdate> bag = GetCachedValue();
    if (!bag) return false;
    // This pointer keeps the item alive while the action runs, since RemoveFromCache may erase it
    // from the bag.
    if (const Ptr<FBagItem> item = GetCachedItem(type)) {
        action(*item);
        return true;
    }

    const auto item = New<FBagItem>();
    item->type = type;
    item->stack = true;
    action(*item);
    bag->items.push_back(item);
    // If the action has already started a read, this one joins it.
    Update();
    return false;
}

} // namespace KorvelithGo
