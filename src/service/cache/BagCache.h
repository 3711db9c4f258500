// The player's bag. An edit that finds it out of step with the server starts a fresh read.
#pragma once

#include "service/cache/AbstractCache.h"

namespace KorvelithGo {

class BagCache : public AbstractCache<FBagUpdate> {
public:
    Ptr<FBagItem> GetCachedItem(ItemType type) const;

    void RemoveFromCache(ItemType type, int quantity);
    /// Also takes over the item's `removable` and `stack`.
    void AddToCache(const Ptr<FBagItem>& bagItem, int quantity);
    /// Stops at the first type that the bag lacked; the read that this starts brings the rest.
    void ApplyToCache(const Ptr<FLoot>& loot);
    /// Only when there is exactly one item of that type.
    bool RemoveCachedItem(ItemType type);

    /// False when the bag lacked the item: it is then made up, edited and added, and the bag is read again.
    bool OnCacheEntryUpdate(ItemType type, const Callback<void(FBagItem&)>& action);

private:
    Async<Ptr<FBagUpdate>> ReadFromServer() override;
};

} // namespace KorvelithGo
