// The developer panel's shortcuts that give the account things or hurt its creatures. Only an account with the
// developer flag reaches them; the dispatcher refuses everyone else.

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "sandbox/Call.h"
#include "sandbox/Features.h"
#include "sandbox/Refusal.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Creature.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"

#include <algorithm>

namespace sandbox {
namespace {

using enum ItemType;

constexpr int handful = 10;
// Seven days in milliseconds, 604,800,000; AddTimedBuff refuses anything longer.
constexpr int64_t longestBuff = 7 * 24 * 3'600'000LL;

// Gives the same count of each listed item. The count is assigned, not added, so an item listed
// twice would still be given once.
Ptr<FAvaUpdate> GiveEach(Call& call, std::initializer_list<ItemType> items, int count) {
    Goods goods;
    for (const ItemType item : items)
        goods.items[item] = count;
    Give(call, goods);
    return BuildAvaUpdate(call);
}

/// Candies of every family that the player's creatures belong to.
Ptr<FAvaUpdate> GiveCandies(Call& call, int amount) {
    if (amount < 1 || amount > 100'000) throw Refusal("BAD_REQUEST");
    Goods goods;
    // Several creatures of one family write the same entry, so the family gets the amount once:
    // with 50 asked and three creatures of one family, 50 candies are given. A player without
    // creatures gets none.
    for (const Creature& creature : call.Own<Storage>().creatures)
        goods.candies[SpeciesOf(creature.type).Candy()] = amount;
    Give(call, goods);
    return BuildAvaUpdate(call);
}

Ptr<FAvaUpdate> AddTimedBuff(Call& call, const std::string& name, int value, int64_t milliseconds) {
    const std::optional<BuffType> type = ParseEnum<BuffType>(name);
    // The type is tested first, since a name that is no BuffType leaves it empty and it is
    // dereferenced below. A value of 0 is accepted, but a duration must be at least 1 millisecond.
    if (!type || value < 0 || value > 1000 || milliseconds < 1 || milliseconds > longestBuff)
        throw Refusal("BAD_REQUEST");
    AddBuff(call, *type, value, milliseconds);
    return BuildAvaUpdate(call);
}

// Throws when the storage is full, so a caller that wants to stop quietly must test that first, as
// AddEverySpecies does.
Creature& KeepNew(Call& call, CreatureType type) {
    if (IsStorageFull(call)) throw Refusal("STORAGE_IS_FULL");
    // The upper bound of random.Int is exclusive, hence the + 1: with a cap of 20 the call is
    // Int(1, 21) and the level falls between 1 and 20.
    Creature& kept = Keep(call, MakeCreature(type, call.random.Int(1, CreatureLevelCap(call) + 1), call.random));
    call.Own<Bestiary>().MarkOwned(type, false);
    return kept;
}

Ptr<FUserCreature> AddRandomCreature(Call& call) {
    const std::span<const Species> all = AllSpecies();
    return Describe(call, KeepNew(call, all[size_t(call.random.Int(0, int(all.size())))].type));
}

/// One of each species that the storage has room for, in the bestiary's order.
void AddEverySpecies(Call& call) {
    for (const Species& species : AllSpecies()) {
        // Tested before each creature, so that running out of room ends the loop normally instead
        // of with KeepNew's refusal. The creatures added up to then stay.
        if (IsStorageFull(call)) return;
        KeepNew(call, species.type);
    }
}

Ptr<FAvaUpdate> AddEgg(Call& call, ItemType egg) {
    if (!ItemTypeEx::IsEgg(egg)) throw Refusal("BAD_REQUEST");
    Give(call, {.items = {{egg, 1}}});
    return BuildAvaUpdate(call);
}

/// An empty id hurts a creature of the storage chosen at random; the damage is in points of health.
Ptr<FUserCreature> Damage(Call& call, const std::string& id, int damage) {
    if (damage < 1) throw Refusal("BAD_REQUEST");
    std::vector<Creature>& creatures = call.Own<Storage>().creatures;
    // Checked before the random choice, which would otherwise index into an empty list.
    if (creatures.empty()) throw Refusal("CREATURE_NOT_FOUND");
    Creature& hurt =
        id.empty() ? creatures[size_t(call.random.Int(0, int(creatures.size())))] : call.Own<Storage>().Find(id);
    // The floor of 1 keeps the division below from dividing by zero.
    const float total = std::max(Describe(call, hurt)->totalHp, 1.f);
    // Health is stored as a fraction of the total, so points are converted first: 30 points on a
    // creature with 120 in total take away 0.25. It stops at 0, however large the damage.
    hurt.health = std::max(hurt.health - float(damage) / total, 0.f);
    // Described again, because the first description was made before the health changed.
    return Describe(call, hurt);
}

} // namespace

void RegisterDeveloper(Features& features) {
    namespace Dev = Methods::DevModeService;
    features.On(Dev::AddRunes,
                [](Call& call) { return GiveEach(call, {RUNE_1, RUNE_2, RUNE_3, RUNE_4, RUNE_5, RUNE_6}, handful); });
    features.On(Dev::AddFood, [](Call& call) {
        return GiveEach(call, {FOOD_CATCH_CHANCE, FOOD_MORE_DUST, FOOD_CALM_DOWN, FOOD_MORE_CANDIES}, handful);
    });
    features.On(Dev::AddLure, [](Call& call) { return GiveEach(call, {LURE}, handful); });
    features.On(Dev::AddCandies, GiveCandies);
    features.On(Dev::AddBuffWithDuration, AddTimedBuff);
    features.On(Dev::AddRandomCreature, AddRandomCreature);
    features.On(Dev::AddExistingCreatures, AddEverySpecies);
    features.On(Dev::AddRandomEgg, AddEgg);
    features.On(Dev::DamageCreature, Damage);
}

} // namespace sandbox
