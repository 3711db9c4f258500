/*
 * Decides whether a creature may be powered up or evolved, and from which player level a capped
 * one may grow again. The two refusal functions return at the first rule that fails, and an empty
 * result means that nothing here forbids the action. They read their arguments and keep no state.
 */
#include "game/collection/powerup/PowerUpRules.h"

#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FUserCreature.h"

#include <algorithm>

namespace KorvelithGo {

std::optional<std::string_view> PowerUpRules::PowerUpRefusal(const FUserCreature& creature, const FAvaUpdate& player,
                                                             int levelCap, int playerCap) {
    if (creature.IsDead()) return "key.error.creatureIsDead";
    // The absolute cap is tested before the player's, so a creature at both isn't told that a
    // higher player level would help.
    if (creature.level >= levelCap) return "key.error.creatureHasMaxLevel";
    if (creature.level >= playerCap) return "key.error.creatureHasMaxLevelForUser";
    if (creature.GetCandyCount(player) < creature.improveCandiesCost || player.dust < creature.improveDustCost)
        return "key.error.notEnoughResourcesForEnhance";
    if (creature.isArenaDefender) return "key.error.creatureIsArenaDefender";
    return std::nullopt;
}

// possibleEvolutions must not be empty, as its first element is read unchecked; its second member
// is the candy price. Having exactly that many is enough.
std::optional<std::string_view> PowerUpRules::EvolveRefusal(const FUserCreature& creature, const FAvaUpdate& player) {
    if (creature.IsDead()) return "key.error.creatureIsDead";
    // The next evolution is the first of the server's list, which keeps the wire's order.
    if (creature.GetCandyCount(player) < creature.possibleEvolutions.begin()->second)
        return "key.error.notEnoughResourcesForEnhance";
    if (creature.isArenaDefender) return "key.error.creatureIsArenaDefender";
    return std::nullopt;
}

// Finds the lowest player level whose truncated cap lies above creatureLevel. For creature level
// 10 and 1.5 per level, the guess is 6; caps of 9 and 10 at levels 6 and 7 are too low, and 12 at
// level 8 gives 8.
std::optional<int> PowerUpRules::PlayerLevelToPowerUp(int creatureLevel, float levelsPerPlayerLevel) {
    constexpr int mostPlayerLevel = 10000; // beyond any level that a player reaches
    const float guess = float(creatureLevel) / levelsPerPlayerLevel;
    // Written as negated comparisons so that NaN is turned away too, and placed before the cast to
    // int, which is undefined for a float out of range.
    if (!(levelsPerPlayerLevel > 0) || !(guess < float(mostPlayerLevel))) return std::nullopt;
    const auto capAt = [levelsPerPlayerLevel](int playerLevel) {
        return int(levelsPerPlayerLevel * float(playerLevel));
    };
    // The division's guess, set right by the cap's own arithmetic.
    int playerLevel = std::max(1, int(guess));
    while (playerLevel > 1 && capAt(playerLevel - 1) > creatureLevel)
        --playerLevel;
    while (capAt(playerLevel) <= creatureLevel)
        if (++playerLevel > mostPlayerLevel) return std::nullopt;
    return playerLevel;
}

} // namespace KorvelithGo
