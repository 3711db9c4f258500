// The creatures that a player owns.
#pragma once

#include "sandbox/Call.h"
#include "sandbox/rules/Creature.h"

namespace sandbox {

struct Storage {
    static constexpr std::string_view key = "storage";

    std::vector<Creature> creatures;

    /// Refuses the call when it is not there.
    Creature& Find(std::string_view id);

    void Fields(auto&& field) { field("creatures", creatures); }
};

/// Gives it an id and the time, and enters it in the bestiary; also into a full storage. The reference holds until the
/// storage next changes.
Creature& Keep(Call& call, Creature creature);
bool IsStorageFull(Call& call);
/// The highest level that the player's creatures may have.
int CreatureLevelCap(Call& call);

Ptr<FUserCreature> Describe(Call& call, const Creature& creature);
/// All of them, or those that `wanted` picks.
Ptr<FUserCreaturesList> BuildCreatureList(Call& call, const std::function<bool(const Creature&)>& wanted = nullptr);

} // namespace sandbox
