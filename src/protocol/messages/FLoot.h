// What the player receives. Everything here passes over absent entries of its list.
#pragma once

#include "protocol/gen/FLootBase.h"

namespace KorvelithGo {

class FRewardBuff;

class FLoot final : public Gen::FLootBase {
public:
    int GetExp() const;
    int GetDust() const;
    int GetCoins() const;
    int GetRunesCount() const;

    /// One for each entry, whatever its quantity.
    std::vector<ArtifactName> GetArtifacts() const;
    std::vector<RecipeType> GetRecipes() const;

    /// Summed, in the order of first appearance.
    OrderedMap<ItemType, int> GetItems() const;
    OrderedMap<CreatureType, int> GetCandies() const;
    OrderedMap<InstantUseItem, int> GetInstantUseItems() const;

    /// The first one, or none.
    Ptr<FRewardBuff> GetRewardBuff() const;

    /// The entries of one class, in order.
    template <class Kind>
    std::vector<Ptr<Kind>> ItemsOf() const {
        std::vector<Ptr<Kind>> found;
        for (const Ptr<FBaseLootItem>& entry : lootList) {
            if (Ptr<Kind> item = entry.As<Kind>()) found.push_back(std::move(item));
        }
        return found;
    }

    static bool IsBall(const Ptr<FBaseLootItem>& item);
    static bool IsEgg(const Ptr<FBaseLootItem>& item);
    static bool IsRune(const Ptr<FBaseLootItem>& item);

    void AddLoot(const FLoot& loot);
    /// A new loot with one item for each group: a copy of the group's first, with the quantity of them all.
    Ptr<FLoot> getGroupedLoot() const;
};

} // namespace KorvelithGo
