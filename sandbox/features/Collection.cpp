// What the player does with the creatures in the storage: names them, groups them and gives them away for candies.

#include "protocol/messages/FLoot.h"
#include "protocol/messages/FTransferMonsterToCandiesResponse.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"

#include <set>

namespace sandbox {
namespace {

/// In characters, as the client counts them: a longer one is refused rather than cut.
constexpr size_t longestAlias = 24;

size_t CountCharacters(std::string_view text) {
    return size_t(std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Ptr<FUserCreature> SetAlias(Call& call, std::string creatureId, std::optional<std::string> alias) {
    Creature& creature = call.Own<Storage>().Find(creatureId);
    if (alias && CountCharacters(*alias) > longestAlias) throw Refusal("ALIAS_TOO_LONG");
    creature.alias = alias && !alias->empty() ? alias : std::nullopt;
    return Describe(call, creature);
}

void PutInGroup(Call& call, std::string creatureId, int group) {
    if (group < 0 || group > 3) throw Refusal("BAD_REQUEST");
    call.Own<Storage>().Find(creatureId).group = group;
}

/// A creature gives one candy of its family, and one more for each tier above the first.
Ptr<FUpdate> ConvertToCandies(Call& call, std::vector<std::string> creatureIds, bool sendUpdate) {
    Require(!creatureIds.empty());
    const std::set<std::string> ids(creatureIds.begin(), creatureIds.end());
    Require(ids.size() == creatureIds.size());
    Goods candies;
    std::vector<Creature>& creatures = call.Own<Storage>().creatures;
    for (const std::string& id : ids) {
        const Creature& creature = call.Own<Storage>().Find(id);
        if (creature.group > 0 || creature.defendsArena || creature.permanent) throw Refusal("CANT_TRANSFER_CREATURE");
        const Species& species = SpeciesOf(creature.type);
        candies.candies[species.Candy()] += species.tier;
    }
    std::erase_if(creatures, [&](const Creature& creature) { return ids.contains(creature.id); });

    const auto response = New<FTransferMonsterToCandiesResponse>();
    response->loot = Give(call, candies).loot;
    std::vector<Ptr<FBaseItemUpdate>> items{response};
    if (sendUpdate) items.push_back(BuildCreatureList(call));
    return BuildUpdate(call, items);
}

} // namespace

void RegisterCollection(Features& features) {
    features.On(Methods::UserCreatureService::SetCreatureAlias, SetAlias);
    features.On(Methods::UserCreatureService::ConvertCreaturesToCandies, ConvertToCandies);
    features.On(Methods::UserCreatureService::AddCreatureToGroup, PutInGroup);
}

} // namespace sandbox
