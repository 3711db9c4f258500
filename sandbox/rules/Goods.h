// Amounts of what a player can be given or charged.
#pragma once

#include "sandbox/Prelude.h"

#include <map>

namespace sandbox {

struct Goods {
    int experience = 0;
    int dust = 0;
    int coins = 0;
    std::map<ItemType, int> items;
    std::map<CreatureType, int> candies; ///< by the family's first species

    /// A data file names only what there is.
    static constexpr bool sparse = true;

    void Fields(auto&& field) {
        field("experience", experience);
        field("dust", dust);
        field("coins", coins);
        field("items", items);
        field("candies", candies);
    }
};

} // namespace sandbox
