/*
 * Edits the cached bestiary in place, one entry at a time: OnCacheEntryUpdate finds the species
 * and runs the given action on it. A first sighting, or a species without an entry, ends in
 * Update().
 */
#include "service/cache/CreadexCache.h"

#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FWildCreature.h"
#include "service/Services.h"
#include "util/Log.h"

namespace KorvelithGo {

Async<Ptr<FCreadex>> CreadexCache::ReadFromServer() {
    return Services::userCreature.GetCreadex();
}

void CreadexCache::MarkAsSeen(const std::vector<Ptr<FWildCreature>>& creatures) {
    for (const Ptr<FWildCreature>& creature : creatures)
        OnCacheEntryUpdate(creature->name, [this](FCreadexEntry& entry) {
            if (!entry.seen) Discover(entry);
        });
}

void CreadexCache::IncrementCaughtCount(const Ptr<FUserCreature>& creature) {
    OnCacheEntryUpdate(creature->name, [this](FCreadexEntry& entry) {
        // Only a species already seen is counted here; for a new one the count stays as it is and
        // Discover() takes over.
        if (entry.seen)
            ++entry.caughtQuantity;
        else
            Discover(entry);
    });
}

void CreadexCache::OnCacheEntryUpdate(CreatureType type, const Callback<void(FCreadexEntry&)>& action) {
    const Ptr<FCreadex> creadex = GetCachedValue();
    // With nothing cached the edit is dropped, without a warning or a read.
    if (!creadex) return;
    for (const Ptr<FCreadexEntry>& entry : creadex->entries)
        if (entry->name == type) return action(*entry);
    Log::w(fmt::format("FCreadex cache value error: {}", type));
    Update();
}

void CreadexCache::Discover(FCreadexEntry& entry) {
    // Set before Update(), so that two new creatures of one species in the same MarkAsSeen() call
    // ask for one read, not two.
    entry.seen = true;
    Update();
}

} // namespace KorvelithGo
