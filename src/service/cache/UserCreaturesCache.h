// The player's creatures. An edit of one that is not among them starts a fresh read.
#pragma once

#include "service/cache/AbstractCache.h"

#include <string>

namespace KorvelithGo {

class UserCreaturesCache : public AbstractCache<FUserCreaturesList> {
public:
    Ptr<FUserCreature> GetCachedCreature(const std::string& creatureId) const;

    void AddNewCreature(Ptr<FUserCreature> creature);
    void RemoveCreature(const std::vector<std::string>& creatureIds);
    /// Replaces the creature of that id, which thereby moves to the end of the list.
    void UpdateCreature(Ptr<FUserCreature> update);
    void MarkAsDefender(BuildingType buildingType, const std::string& creatureId);
    /// Takes a battle's damage off its attackers.
    void ApplyBattleItems(const std::vector<Ptr<FFightItem>>& items);
    void SetHp(const std::string& creatureId, float currentHp);

    void OnCacheEntryUpdate(const std::string& creatureId, const Callback<void(FUserCreature&)>& action);

private:
    Async<Ptr<FUserCreaturesList>> ReadFromServer() override;
};

} // namespace KorvelithGo
