/*
 * Sums and groups a mixed loot list and sorts item types into families. The small builders set a
 * few fields and leave the rest at their defaults. MixedLoot builds the shared sample anew on each
 * call, so a second call can serve as the untouched state when a test checks that the first was
 * not altered.
 */
#include "protocol/ItemTypeEx.h"
#include "protocol/Json.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FLootItemRecipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum ItemType;

template <class Kind>
Ptr<Kind> Some(int qty) {
    auto item = New<Kind>();
    item->qty = qty;
    return item;
}

Ptr<FBaseLootItem> Item(ItemType type, int qty, bool isStreak = false) {
    auto item = Some<FLootItemItem>(qty);
    item->item = type;
    item->isStreak = isStreak;
    return item;
}

Ptr<FBaseLootItem> Candy(int qty, bool fromBuddy) {
    auto candy = Some<FLootItemCandy>(qty);
    candy->fromBuddy = fromBuddy;
    return candy;
}

Ptr<FBaseLootItem> Recipe(int level, int qty = 1) {
    auto recipe = Some<FLootItemRecipe>(qty);
    recipe->level = level;
    return recipe;
}

FLoot MixedLoot() {
    FLoot loot;
    // Holds a null entry and repeats that are not next to each other, so summing and grouping must
    // skip the one and find the others across the list.
    loot.lootList = {
        Item(RUNE_6, 2),     Candy(3, true),  nullptr,   Item(LURE, 1),          Recipe(1),      Some<FLootItemExp>(10),
        Item(LURE, 4, true), Candy(2, false), Recipe(2), Some<FLootItemDust>(7), Item(RUNE_6, 1)};
    loot.streakIndex = 3;
    return loot;
}

TEST(Loot, SumsEachKind) {
    const FLoot loot = MixedLoot();
    EXPECT_EQ(loot.GetExp(), 10);
    EXPECT_EQ(loot.GetDust(), 7);
    EXPECT_EQ(loot.GetCoins(), 0);
    EXPECT_EQ(loot.GetRunesCount(), 3);
    // A streak item counts with the ordinary ones here: LURE gives 1 + 4 = 5.
    EXPECT_THAT(loot.GetItems(), ElementsAre(Pair(RUNE_6, 3), Pair(LURE, 5)));
    // Candy() names no creature, so both candies fall under the default type, 3 + 2 = 5.
    EXPECT_THAT(loot.GetCandies(), ElementsAre(Pair(CreatureType::MONSTER_WATER_1, 5)));
    EXPECT_EQ(loot.GetRecipes().size(), 2U);
    EXPECT_FALSE(loot.GetRewardBuff());
}

TEST(Loot, GroupsIntoCopiesOfEachFirstItem) {
    const FLoot loot = MixedLoot();
    const Ptr<FLoot> grouped = loot.getGroupedLoot();
    // A group stands where its first member stood and keeps that member's other fields: the
    // candies become 5 with fromBuddy true, the recipes of levels 1 and 2 become two of level 1.
    // Streak items stay apart from ordinary ones, and the null is gone.
    const std::vector<Ptr<FBaseLootItem>> expected{Item(RUNE_6, 3),       Candy(5, true),         Item(LURE, 1),
                                                   Recipe(1, 2),          Some<FLootItemExp>(10), Item(LURE, 4, true),
                                                   Some<FLootItemDust>(7)};
    EXPECT_EQ(ToJson(grouped->lootList), ToJson(expected));
    EXPECT_FALSE(grouped->streakIndex);
    // The list holds pointers, so adding quantities to the first items themselves, instead of to
    // copies, would change the source loot.
    EXPECT_EQ(ToJson(loot.lootList), ToJson(MixedLoot().lootList));
}

TEST(Loot, CanBeAddedToItself) {
    FLoot loot = MixedLoot();
    // Source and target are the same list, so it must not be walked by iterators while it grows.
    loot.AddLoot(loot);
    EXPECT_EQ(loot.GetExp(), 20);
}

TEST(ItemTypes, FallIntoTheirFamilies) {
    std::string families;
    for (const ItemType type : EnumValues<ItemType>()) {
        using namespace ItemTypeEx;
        // The first test that holds gives the letter, so a type belonging to two families would
        // show just the earlier one. Each enumerator adds one letter, and a new or moved item type
        // therefore changes the expected string.
        families += FLoot::IsBall(Item(type, 1))   ? 'b'
                    : FLoot::IsEgg(Item(type, 1))  ? 'e'
                    : FLoot::IsRune(Item(type, 1)) ? 'r'
                    : IsPotion(type)               ? (IsHeal(type) ? 'h' : 'z')
                    : IsIncubator(type)            ? 'i'
                    : IsFood(type)                 ? 'f'
                                                   : '.';
    }
    EXPECT_EQ(families, "bbb..eeee.hhhhzziii.rrrrrrffff.iiieeeeee..");
    // Loot of another kind and null are answered with false, not with an error.
    EXPECT_FALSE(FLoot::IsBall(Candy(1, false)));
    EXPECT_FALSE(FLoot::IsBall(nullptr));
}

} // namespace
} // namespace KorvelithGo
