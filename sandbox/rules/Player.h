// A player's level and belongings, and the rules of giving and taking them.
#pragma once

#include "sandbox/Call.h"
#include "sandbox/rules/Goods.h"

namespace sandbox {

struct Player {
    static constexpr std::string_view key = "player";

    int level = 1;
    Goods goods; ///< its experience is that gained within the level
    int bagSize = 0;
    int storageSize = 0;
    int creaturesCaught = 0;
    int eggsHatched = 0;
    float distanceWalked = 0; ///< metres

    int CountOf(ItemType item) const { return goods.items.contains(item) ? goods.items.at(item) : 0; }
    /// Incubators take no room.
    bool IsBagFull() const;

    void Fields(auto&& field) {
        field("level", level);
        field("goods", goods);
        field("bagSize", bagSize);
        field("storageSize", storageSize);
        field("creaturesCaught", creaturesCaught);
        field("eggsHatched", eggsHatched);
        field("distanceWalked", distanceWalked);
    }
};

/// What to show the player. Neither is ever absent.
struct Gains {
    Ptr<FLoot> loot, levelUpLoot;
};

/// Also into a full bag. Experience raises the level, and each level reached brings its reward.
Gains Give(Call& call, const Goods& goods);
bool CanAfford(Call& call, const Goods& price);
/// Refuses the call with NOT_ENOUGH_RESOURCES unless all of it is there. Both refuse a negative amount.
void Take(Call& call, const Goods& price);

/// From that level to the next; 0 at the highest.
int ExperienceToLeave(int level);
Ptr<FBagUpdate> BuildBag(Call& call);

} // namespace sandbox
