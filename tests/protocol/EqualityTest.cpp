/*
 * Compares creatures, creature lists, bestiaries and bags by their content. The builders make new
 * objects on each call, so two calls with the same arguments give separate objects that can be
 * equal only by value. The difference tests change one field of such an object and compare it with
 * an untouched one; the list and bag tests vary order and number instead.
 */
#include "protocol/Equality.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FUserCreaturesList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace KorvelithGo {
namespace {

Ptr<FUserCreature> Creature(const char* id) {
    auto creature = New<FUserCreature>();
    creature->id = id;
    // NaN is unequal to itself under ==, so the equal lists below could not be equal if this field
    // were compared with a plain ==.
    creature->dps = NAN;
    creature->possibleEvolutions = {{CreatureType::MONSTER_FIRE_2, 25}, {CreatureType::MONSTER_FIRE_3, 50}};
    return creature;
}

Ptr<FUserCreaturesList> List(std::vector<Ptr<FUserCreature>> creatures) {
    auto list = New<FUserCreaturesList>();
    list->userCreatures = std::move(creatures);
    return list;
}

Ptr<FCreadex> Bestiary() {
    auto bestiary = New<FCreadex>();
    bestiary->entries = {New<FCreadexEntry>()};
    bestiary->entries.at(0)->chain = std::vector{New<FCreadexChain>()};
    return bestiary;
}

TEST(Equality, CreatureListsAreEqualInAnyOrderButNotInAnyNumber) {
    const auto reordered = Creature("a");
    // The same two evolutions, listed the other way round, must not spoil the match below.
    reordered->possibleEvolutions = {{CreatureType::MONSTER_FIRE_3, 50}, {CreatureType::MONSTER_FIRE_2, 25}};
    EXPECT_TRUE(SameValue(List({Creature("a"), Creature("b")}), List({Creature("b"), reordered})));
    // Both lists hold three creatures drawn from a and b, so checking merely that each creature
    // occurs in the other list would call them equal. The repeats have to be counted: a twice and
    // b once against a once and b twice.
    EXPECT_FALSE(SameValue(List({Creature("a"), Creature("a"), Creature("b")}),
                           List({Creature("a"), Creature("b"), Creature("b")})));
    EXPECT_FALSE(SameValue(List({}), {}));
}

TEST(Equality, AnyChangeMakesACreatureDiffer) {
    // Lambdas without captures convert to plain function pointers, which lets them share one
    // array; the pointer type also fixes what auto stands for.
    void (*const changes[])(FUserCreature&){
        [](auto& it) { it.resist = 0.1f; },    [](auto& it) { it.resistFor = ElementType::FIRE; },
        [](auto& it) { it.ancient = true; },   [](auto& it) { it.creadexIndex = 1; },
        [](auto& it) { it.permanent = true; }, [](auto& it) { it.alias = ""; },
    };
    for (const auto change : changes) {
        const auto changed = Creature("a");
        change(*changed);
        EXPECT_NE(*changed, *Creature("a")) << changed->ToString();
    }
}

TEST(Equality, AnyChangeMakesABestiaryDiffer) {
    EXPECT_TRUE(SameValue(Bestiary(), Bestiary()));
    // Two of the changes lie inside a chain element, so equality has to follow the pointers down
    // to it. The last one leaves no chain at all, against a chain of one element.
    void (*const changes[])(FCreadexEntry&){
        [](auto& it) { it.hasAncient = true; },
        [](auto& it) { it.chain->at(0)->ancient = true; },
        [](auto& it) { it.chain->at(0)->tier = 2; },
        [](auto& it) { it.chain.reset(); },
    };
    for (const auto change : changes) {
        const auto changed = Bestiary();
        change(*changed->entries.at(0));
        EXPECT_FALSE(SameValue(changed, Bestiary()));
    }
}

TEST(Equality, BagsAreEqualOnlyInTheSameOrder) {
    const auto bag = [](ItemType first, ItemType second) {
        FBagUpdate made;
        // The two items differ in nothing but their type, so a swapped bag has the same contents
        // and differs by order alone.
        made.items = {New<FBagItem>(first, 1, true, true), New<FBagItem>(second, 1, true, true)};
        return made;
    };
    EXPECT_EQ(bag(ItemType::LURE, ItemType::SHOVEL), bag(ItemType::LURE, ItemType::SHOVEL));
    EXPECT_NE(bag(ItemType::LURE, ItemType::SHOVEL), bag(ItemType::SHOVEL, ItemType::LURE));
}

} // namespace
} // namespace KorvelithGo
