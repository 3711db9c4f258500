// The families of bag items.
#pragma once

#include "protocol/Enums.h"

namespace KorvelithGo::ItemTypeEx {

// Both ends are included. The test goes by the numeric values of the enumeration, so a type
// numbered inside a range joins its family without a change here.
constexpr bool IsBetween(ItemType type, ItemType first, ItemType last) {
    return type >= first && type <= last;
}

constexpr bool IsBall(ItemType type) {
    return IsBetween(type, ItemType::MAGIC_BALL_SIMPLE, ItemType::MAGIC_BALL_GOOD);
}

constexpr bool IsHeal(ItemType type) {
    return IsBetween(type, ItemType::POTION_HEAL_1, ItemType::POTION_HEAL_4);
}

constexpr bool IsResurrection(ItemType type) {
    return IsBetween(type, ItemType::POTION_RESURRECTION_1, ItemType::POTION_RESURRECTION_2);
}

// Follows the two families it is made of, so a change to either range carries over.
constexpr bool IsPotion(ItemType type) {
    return IsHeal(type) || IsResurrection(type);
}

// Two separate ranges make up this family; a value outside both is no incubator.
constexpr bool IsIncubator(ItemType type) {
    return IsBetween(type, ItemType::INCUBATOR_1, ItemType::INCUBATOR_PERPETUAL) ||
           IsBetween(type, ItemType::INCUBATOR_10, ItemType::INCUBATOR_50);
}

constexpr bool IsRune(ItemType type) {
    return IsBetween(type, ItemType::RUNE_1, ItemType::RUNE_6);
}

constexpr bool IsFood(ItemType type) {
    return IsBetween(type, ItemType::FOOD_CATCH_CHANCE, ItemType::FOOD_MORE_CANDIES);
}

// Also two ranges, so a new egg must be numbered within one of them to count.
constexpr bool IsEgg(ItemType type) {
    return IsBetween(type, ItemType::EGG_KM_0, ItemType::EGG_KM_10) ||
           IsBetween(type, ItemType::EGG_BLUE, ItemType::EGG_GOLD_PREMIUM);
}

} // namespace KorvelithGo::ItemTypeEx
