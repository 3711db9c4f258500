// The bestiary. A species seen for the first time starts a fresh read, since only the server has its details.
#pragma once

#include "service/cache/AbstractCache.h"

namespace KorvelithGo {

class CreadexCache : public AbstractCache<FCreadex> {
public:
    void MarkAsSeen(const std::vector<Ptr<FWildCreature>>& creatures);
    void IncrementCaughtCount(const Ptr<FUserCreature>& creature);
    void ApplyCreadexUpdate(Ptr<FCreadex> creadex) { UpdateCachedValue(std::move(creadex)); }

    void OnCacheEntryUpdate(CreatureType type, const Callback<void(FCreadexEntry&)>& action);

private:
    Async<Ptr<FCreadex>> ReadFromServer() override;
    void Discover(FCreadexEntry& entry);
};

} // namespace KorvelithGo
