/*
 * Summarises a loot list: totals by kind, sums by key, and a grouped copy in which equal entries
 * are merged. The small templates at the top select the entries of one kind and do the adding for
 * most of the getters. Grouping relies on a text key made of the class name and whatever
 * distinguishes two entries of that class. The getters compute their result anew from `lootList`
 * at each call.
 */
#include "engine/math/Math.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemArtifact.h"
#include "protocol/messages/FLootItemBuff.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemInstantUseItem.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FLootItemRecipe.h"
#include "protocol/messages/FLootItemRewardBuff.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

/// Saturates, as the quantities are the server's.
void Accumulate(int& sum, int quantity) {
    // A double holds the sum of any two ints exactly, so the limit is applied to the true total
    // and not to one that has overflowed.
    sum = engine::TruncateToInt(double(sum) + quantity);
}

template <class Kind>
int SumOf(const FLoot& loot) {
    int sum = 0;
    for (const Ptr<Kind>& item : loot.ItemsOf<Kind>())
        Accumulate(sum, item->qty);
    return sum;
}

// A key seen for the first time starts at 0. Entries of 3 and 2 with one key and 4 with another
// give the sums 5 and 4.
template <class Kind, class Key, class Base>
OrderedMap<Key, int> SumsBy(const FLoot& loot, Key Base::* key) {
    OrderedMap<Key, int> sums;
    for (const Ptr<Kind>& item : loot.ItemsOf<Kind>())
        Accumulate(sums[(*item).*key], item->qty);
    return sums;
}

// Keeps duplicates: an entry appears once for each time it is in the list, whatever its `qty`.
template <class Kind, class Field, class Base>
std::vector<Field> Each(const FLoot& loot, Field Base::* field) {
    std::vector<Field> values;
    for (const Ptr<Kind>& item : loot.ItemsOf<Kind>())
        values.push_back((*item).*field);
    return values;
}

// An entry of another kind belongs to no family, so the cast is checked before the item is read.
bool IsOfFamily(const Ptr<FBaseLootItem>& entry, bool (*family)(ItemType)) {
    const auto item = entry.As<FLootItemItem>();
    return item && family(item->item);
}

/// What keeps two items of one class apart when grouped.
std::string Distinction(const FBaseLootItem& entry) {
    if (const auto* it = dynamic_cast<const FLootItemArtifact*>(&entry)) return fmt::format("{}", it->artifact);
    if (const auto* it = dynamic_cast<const FLootItemCandy*>(&entry)) return fmt::format("{}", it->candyType);
    if (const auto* it = dynamic_cast<const FLootItemDust*>(&entry)) return fmt::format("{}", it->isStreak);
    if (const auto* it = dynamic_cast<const FLootItemInstantUseItem*>(&entry)) return fmt::format("{}", it->item);
    if (const auto* it = dynamic_cast<const FLootItemRecipe*>(&entry)) return fmt::format("{}", it->recipe);
    if (const auto* it = dynamic_cast<const FLootItemItem*>(&entry))
        return fmt::format("{}/{}", it->item, it->isStreak);
    // All three values count, so buffs of one type that differ in strength or duration stay apart.
    if (const auto* it = dynamic_cast<const FLootItemBuff*>(&entry)) {
        return fmt::format("{}/{}/{}", it->buff->type, it->buff->valuePercent, it->buff->durationMs);
    }
    // Kinds without a distinction, such as coins, share a single group for their class.
    return "";
}

} // namespace

// The class name comes first, because two classes may give the same distinction, for instance an
// empty one.
std::string FBaseLootItem::GetLootGroup() const {
    return fmt::format("{}/{}", ClassName(), Distinction(*this));
}

int FLoot::GetExp() const {
    return SumOf<FLootItemExp>(*this);
}

int FLoot::GetDust() const {
    return SumOf<FLootItemDust>(*this);
}

int FLoot::GetCoins() const {
    return SumOf<FLootItemCoins>(*this);
}

int FLoot::GetRunesCount() const {
    int sum = 0;
    for (const auto& [type, count] : GetItems()) {
        // Works on the sums by type, so a rune type found in several entries is tested once.
        if (ItemTypeEx::IsRune(type)) Accumulate(sum, count);
    }
    return sum;
}

std::vector<ArtifactName> FLoot::GetArtifacts() const {
    return Each<FLootItemArtifact>(*this, &FLootItemArtifact::artifact);
}

std::vector<RecipeType> FLoot::GetRecipes() const {
    return Each<FLootItemRecipe>(*this, &FLootItemRecipe::recipe);
}

OrderedMap<ItemType, int> FLoot::GetItems() const {
    return SumsBy<FLootItemItem>(*this, &FLootItemItem::item);
}

OrderedMap<CreatureType, int> FLoot::GetCandies() const {
    return SumsBy<FLootItemCandy>(*this, &FLootItemCandy::candyType);
}

OrderedMap<InstantUseItem, int> FLoot::GetInstantUseItems() const {
    return SumsBy<FLootItemInstantUseItem>(*this, &FLootItemInstantUseItem::item);
}

Ptr<FRewardBuff> FLoot::GetRewardBuff() const {
    const auto items = ItemsOf<FLootItemRewardBuff>();
    // Only the first reward buff counts; without one the result is null.
    return items.empty() ? nullptr : items.front()->buff;
}

bool FLoot::IsBall(const Ptr<FBaseLootItem>& item) {
    return IsOfFamily(item, ItemTypeEx::IsBall);
}

bool FLoot::IsEgg(const Ptr<FBaseLootItem>& item) {
    return IsOfFamily(item, ItemTypeEx::IsEgg);
}

bool FLoot::IsRune(const Ptr<FBaseLootItem>& item) {
    return IsOfFamily(item, ItemTypeEx::IsRune);
}

void FLoot::AddLoot(const FLoot& loot) {
    const auto added = loot.lootList; // it may be our own list
    lootList.insert(lootList.end(), added.begin(), added.end());
}

// Merges entries with the same group, in the order in which the groups first appear. Dust of 100
// and 50 with equal `isStreak` becomes one entry of 150, while dust with the other flag keeps its
// own.
Ptr<FLoot> FLoot::getGroupedLoot() const {
    auto grouped = New<FLoot>();
    OrderedMap<std::string, Ptr<FBaseLootItem>> groups;
    for (const Ptr<FBaseLootItem>& item : ItemsOf<FBaseLootItem>()) {
        // A reference, so the assignment below also records the new group in the map.
        Ptr<FBaseLootItem>& group = groups[item->GetLootGroup()];
        if (group) {
            // The group is the very object held by the new list, so the larger quantity shows
            // there without another lookup.
            Accumulate(group->qty, item->qty);
        } else {
            // Cloned, since the quantity is changed later and the source loot must keep its own.
            group = grouped->lootList.emplace_back(item->Clone().As<FBaseLootItem>());
        }
    }
    return grouped;
}

} // namespace KorvelithGo
