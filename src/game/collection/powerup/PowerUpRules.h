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
/// The player's level from which a creature of `creatureLevel` may be powered up again, where each of the player's
/// levels lets creatures reach `levelsPerPlayerLevel` more, truncated as the cap is; none when no level does.
std::optional<int> PlayerLevelToPowerUp(int creatureLevel, float levelsPerPlayerLevel);

} // namespace KorvelithGo::PowerUpRules
