// What stops a power-up or an evolution on the device, before anything is sent: each rule gives the text key of its
// notice, tested in the order that decides which notice a creature blocked twice gets.
#pragma once

#include "protocol/Forward.h"

#include <optional>
#include <string_view>

namespace KorvelithGo::PowerUpRules {

/// `levelCap` is the absolute cap, `playerCap` the one that the player's level sets.
std::optional<std::string_view> PowerUpRefusal(const FUserCreature& creature, const FAvaUpdate& player, int levelCap,
                                               int playerCap);
/// For a creature that can evolve at all.
std::optional<std::string_view> EvolveRefusal(const FUserCreature& creature, const FAvaUpdate& player);

} // namespace KorvelithGo::PowerUpRules
