#include "game/collection/powerup/PowerUpRules.h"

#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FUserCreature.h"

namespace KorvelithGo {

std::optional<std::string_view> PowerUpRules::PowerUpRefusal(const FUserCreature& creature, const FAvaUpdate& player,
                                                             int levelCap, int playerCap) {
    if (creature.IsDead()) return "key.error.creatureIsDead";
    if (creature.level >= levelCap) return "key.error.creatureHasMaxLevel";
    if (creature.level >= playerCap) return "key.error.creatureHasMaxLevelForUser";
    if (creature.GetCandyCount(player) < creature.improveCandiesCost || player.dust < creature.improveDustCost)
        return "key.error.notEnoughResourcesForEnhance";
    if (creature.isArenaDefender) return "key.error.creatureIsArenaDefender";
    return std::nullopt;
}

std::optional<std::string_view> PowerUpRules::EvolveRefusal(const FUserCreature& creature, const FAvaUpdate& player) {
    if (creature.IsDead()) return "key.error.creatureIsDead";
    // The next evolution is the first of the server's list, which keeps the wire's order.
    if (creature.GetCandyCount(player) < creature.possibleEvolutions.begin()->second)
        return "key.error.notEnoughResourcesForEnhance";
    if (creature.isArenaDefender) return "key.error.creatureIsArenaDefender";
    return std::nullopt;
}

} // namespace KorvelithGo
