/*
 * Keeps the cached creature list in step with changes the client already knows of. Edits of a
 * single creature pass through OnCacheEntryUpdate, which finds it by id, while adding and removing
 * touch the list directly. As long as no list is cached, all of these edits do nothing.
 */
#include "service/cache/UserCreaturesCache.h"

#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/Services.h"
#include "util/Log.h"
#include "util/NumericEx.h"

namespace KorvelithGo {
namespace {

constexpr int hpDecimals = 2;

} // namespace

Async<Ptr<FUserCreaturesList>> UserCreaturesCache::ReadFromServer() {
    return Services::userCreature.GetUserCreatures();
}

// Null means either that no list is cached or that the id is not in it; OnCacheEntryUpdate tests
// for the list first to tell the two apart.
Ptr<FUserCreature> UserCreaturesCache::GetCachedCreature(const std::string& creatureId) const {
    if (const Ptr<FUserCreaturesList> list = GetCachedValue())
        for (const Ptr<FUserCreature>& creature : list->userCreatures)
            if (creature->id == creatureId) return creature;
    return nullptr;
}

void UserCreaturesCache::AddNewCreature(Ptr<FUserCreature> creature) {
    if (const Ptr<FUserCreaturesList> list = GetCachedValue()) list->userCreatures.push_back(std::move(creature));
}

void UserCreaturesCache::RemoveCreature(const std::vector<std::string>& creatureIds) {
    // Ids that are not in the list are passed over, without a warning or a fresh read.
    if (const Ptr<FUserCreaturesList> list = GetCachedValue())
        std::erase_if(list->userCreatures, [&](const Ptr<FUserCreature>& creature) {
            return std::ranges::find(creatureIds, creature->id) != creatureIds.end();
        });
}

void UserCreaturesCache::UpdateCreature(Ptr<FUserCreature> update) {
    OnCacheEntryUpdate(update->id, [&](const FUserCreature& old) {
        std::vector<Ptr<FUserCreature>>& creatures = GetCachedValue()->userCreatures;
        // Searched by address, not by id: `old` is the very object that the lookup found in this
        // list, so the search cannot end at end(), which erase() must not be given. `old` is not
        // read after this.
        creatures.erase(std::ranges::find(creatures, &old, &Ptr<FUserCreature>::Get));
        creatures.push_back(update);
    });
}

void UserCreaturesCache::MarkAsDefender(BuildingType buildingType, const std::string& creatureId) {
    OnCacheEntryUpdate(creatureId, [buildingType](FUserCreature& creature) {
        // LIBRARY sets both flags, ARENA only the second, and other buildings neither. No flag is
        // cleared here.
        if (buildingType == BuildingType::LIBRARY) creature.isLibraryDefender = true;
        if (buildingType == BuildingType::LIBRARY || buildingType == BuildingType::ARENA)
            creature.isArenaDefender = true;
    });
}

void UserCreaturesCache::ApplyBattleItems(const std::vector<Ptr<FFightItem>>& items) {
    // Items are applied one after another, so several hits on one attacker add up: from 50 hp,
    // damage of 20 and then 35 gives 30 and then, as -5 is below zero, 0.
    for (const Ptr<FFightItem>& item : items)
        OnCacheEntryUpdate(item->attackerId, [&](FUserCreature& creature) {
            const float left = creature.hp - item->attackerDamageReceived;
            creature.hp = left < 0 ? 0 : M::Round(left, hpDecimals);
        });
}

void UserCreaturesCache::SetHp(const std::string& creatureId, float currentHp) {
    OnCacheEntryUpdate(creatureId, [=](FUserCreature& creature) { creature.hp = M::Round(currentHp, hpDecimals); });
}

void UserCreaturesCache::OnCacheEntryUpdate(const std::string& creatureId,
                                            const Callback<void(FUserCreature&)>& action) {
    // Without a list there is nothing to correct, so an unknown id is reported only when a list is
    // there to miss it.
    if (!GetCachedValue()) return;
    if (const Ptr<FUserCreature> creature = GetCachedCreature(creatureId)) return action(*creature);
    Log::w("UserCreature cache value error: " + creatureId);
    Update();
}

} // namespace KorvelithGo
