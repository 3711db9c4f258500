/*
 * Stores a player's creatures and describes them for the client, with a level cap that follows
 * from the player's level.
 */
#include "sandbox/rules/Storage.h"

#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Player.h"

#include <algorithm>

namespace sandbox {

Creature& Storage::Find(std::string_view id) {
    const auto found = std::ranges::find(creatures, id, &Creature::id);
    if (found == creatures.end()) throw Refusal("CREATURE_NOT_FOUND");
    return *found;
}

// Overwrites the id and catch time that the creature came with; a caller that wants another time
// sets it on the result. Room isn't checked here.
Creature& Keep(Call& call, Creature creature) {
    creature.id = call.NewId("creature");
    creature.caught = call.now;
    // Has to come before the move below, which may empty the creature's fields.
    call.Own<Bestiary>().MarkOwned(creature.type, creature.ancient);
    return call.Own<Storage>().creatures.emplace_back(std::move(creature));
}

bool IsStorageFull(Call& call) {
    return std::ssize(call.Own<Storage>().creatures) >= call.Own<Player>().storageSize;
}

int CreatureLevelCap(Call& call) {
    const FConfig& config = call.Config();
    // The product is cut, not rounded: 1.5 a level at level 5 gives 7.
    return std::min(int(config.monsterLevelPerUserLevel * float(call.Own<Player>().level)), config.monsterMaxLevel);
}

Ptr<FUserCreature> Describe(Call& call, const Creature& creature) {
    return Describe(creature, CreatureLevelCap(call));
}

Ptr<FUserCreaturesList> BuildCreatureList(Call& call, const std::function<bool(const Creature&)>& wanted) {
    const int levelCap = CreatureLevelCap(call);
    const auto list = New<FUserCreaturesList>();
    // An empty function means every creature; it is tested first, because calling an empty
    // std::function throws.
    for (const Creature& creature : call.Own<Storage>().creatures)
        if (!wanted || wanted(creature)) list->userCreatures.push_back(Describe(creature, levelCap));
    return list;
}

} // namespace sandbox
