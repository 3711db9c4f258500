/*
 * Turns the raw numbers and types of a buff into what an indicator shows, keeping no state between
 * calls. MomentOf computes the time left and whether the buff still waits, while TextOf picks a
 * text key and its arguments. TextOf handles its special types first, then asks RecipeOf for an
 * altar recipe, and falls back to a key built from the buff's own name.
 */
#include "game/collection/buffs/BuffRules.h"

#include "protocol/EnumTraits.h"
#include "state/TimeSpanEx.h"

#include <cmath>

namespace KorvelithGo {

BuffMoment MomentOf(double remainingTimeMs, double durationMs, double timeToActivation, double elapsedSeconds) {
    // Truncation makes the figure step once per second: 2.9 s counts as 2000 ms. A NaN or infinite
    // time counts as no time passed.
    const double elapsed = std::isfinite(elapsedSeconds) ? std::trunc(elapsedSeconds) * 1000 : 0;
    // With a wait of 5000 ms and a length of 60000, 2.9 s leaves 3000 to wait: the full 60000
    // shows, frozen. A running buff with a wait of -1 and 30000 remaining shows 28000. Nothing is
    // clamped, so leftMs drops below zero once the time has run out.
    const double activation = timeToActivation - elapsed;
    // As the Part has it: a buff at exactly 0 still counts as waiting, which is why running ones come below 0.
    return {.leftMs = float(activation > 0 ? durationMs : remainingTimeMs - elapsed), .frozen = activation >= 0};
}

bool StaysVisible(BuffType type, double durationMs) {
    return type == BuffType::SYSTEM_MAINTENANCE && durationMs >= 2;
}

std::optional<RecipeType> RecipeOf(BuffType type) {
    switch (type) {
    case BuffType::INCREASE_DROP_FROM_STOPS: return RecipeType::RECIPE_DOUBLE_DROP_FROM_STOPS_1;
    case BuffType::PERSONAL_STOP_FIELD: return RecipeType::RECIPE_PERSONAL_STOP_FIELD_1;
    case BuffType::TOWER_ELEMENTAL_DUNGEON: return RecipeType::RECIPE_TOWER_ELEMENTAL_DUNGEON;
    case BuffType::TOWER_ELEMENTAL_WATER: return RecipeType::RECIPE_TOWER_ELEMENTAL_WATER;
    case BuffType::TOWER_ELEMENTAL_WIND: return RecipeType::RECIPE_TOWER_ELEMENTAL_WIND;
    case BuffType::TOWER_ELEMENTAL_FIRE: return RecipeType::RECIPE_TOWER_ELEMENTAL_FIRE;
    case BuffType::TOWER_ELEMENTAL_EARTH: return RecipeType::RECIPE_TOWER_ELEMENTAL_EARTH;
    case BuffType::ACTIVATION_RADIUS_IMPROVE: return RecipeType::RECIPE_ACTIVATION_RADIUS_IMPROVE_1;
    default: return std::nullopt;
    }
}

std::vector<BuffType> WorldScreenBuffs() {
    std::vector<BuffType> shown;
    // The list is built by exclusion, so a type added to the enum appears here unless it is ruled
    // out too.
    for (const BuffType type : EnumValues<BuffType>())
        if (type != BuffType::RADAR_IMPROVE && type != BuffType::ENCOUNTER_EXTRA_LOOT_ITEM) shown.push_back(type);
    return shown;
}

BuffText TextOf(BuffType type, int durationSec, int valuePercent, bool enabled, const std::string& incenseGroup) {
    const std::string duration = TimeSpanEx::ToUserString(float(durationSec));
    const std::string percent = std::to_string(valuePercent);
    // This switch must run before the recipe lookup: the activation radius has a recipe as well,
    // and would get its arguments in the other order there.
    switch (type) {
    // Percent first, unlike the other recipes: the language tables follow this order.
    case BuffType::ACTIVATION_RADIUS_IMPROVE:
        return {"key.recipe.descr.RECIPE_ACTIVATION_RADIUS_IMPROVE_1", {percent, duration}};
    case BuffType::EXPERIENCE_BOOSTER: return {"key.item.EXPERIENCE_BOOSTER.description", {}};
    case BuffType::INCENCE: return {"key.item.INCENSE.description", {incenseGroup}};
    case BuffType::SUPER_VISION:
        return {enabled ? "key.item.SUPER_VISION.description" : "key.buff.tooltip.SUPER_VISION.disabled", {}};
    case BuffType::N_EXTRA_ITEMS_IN_STOP_LOOT:
    case BuffType::CHESTS_IN_SUPER_VISION: return {"key.buff.tooltip." + std::string(EnumName(type)), {percent}};
    default: break;
    }
    // The key takes the recipe's enum name, which can differ from the buff's.
    if (const std::optional<RecipeType> recipe = RecipeOf(type))
        return {"key.recipe.descr." + std::string(EnumName(*recipe)), {duration, percent}};
    // Types that reach this point get no arguments, so their duration and percent go unused.
    return {"key.buff.tooltip." + std::string(EnumName(type)), {}};
}

} // namespace KorvelithGo
