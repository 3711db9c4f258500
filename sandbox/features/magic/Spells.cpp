// What a cast spell does. Spells that work on the player become buffs that the rules read; the portal spell opens a
// portal beside the altar for as long as the spell lasts.

#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FRecipeConfig.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/features/magic/Dungeons.h"
#include "sandbox/features/magic/Magic.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Buffs.h"

namespace sandbox {
namespace {

std::optional<BuffType> BuffOf(RecipeType recipe) {
    switch (recipe) {
    case RecipeType::RECIPE_ACTIVATION_RADIUS_IMPROVE_1: return BuffType::ACTIVATION_RADIUS_IMPROVE;
    case RecipeType::RECIPE_PERSONAL_STOP_FIELD_1: return BuffType::PERSONAL_STOP_FIELD;
    case RecipeType::RECIPE_DOUBLE_DROP_FROM_STOPS_1: return BuffType::INCREASE_DROP_FROM_STOPS;
    case RecipeType::RECIPE_TOWER_ELEMENTAL_FIRE: return BuffType::TOWER_ELEMENTAL_FIRE;
    case RecipeType::RECIPE_TOWER_ELEMENTAL_WATER: return BuffType::TOWER_ELEMENTAL_WATER;
    case RecipeType::RECIPE_TOWER_ELEMENTAL_WIND: return BuffType::TOWER_ELEMENTAL_WIND;
    case RecipeType::RECIPE_TOWER_ELEMENTAL_EARTH: return BuffType::TOWER_ELEMENTAL_EARTH;
    case RecipeType::RECIPE_TOWER_ELEMENTAL_DUNGEON: return BuffType::TOWER_ELEMENTAL_DUNGEON;
    default: return std::nullopt;
    }
}

/// A wider reach while the spell lasts.
void WidenReach(Call& call, FAvaUpdate& avatar) {
    if (const auto percent = BuffPercent(call, BuffType::ACTIVATION_RADIUS_IMPROVE))
        avatar.activationRadius *= 1 + double(*percent) / 100;
}

} // namespace

void TakeEffect(Call& call, RecipeType recipe, const FRecipeConfig& config, const maps::Coordinates& altar) {
    const int64_t lasts = int64_t(std::max(config.duration, 1)) * 1000;
    if (const auto buff = BuffOf(recipe)) {
        AddBuff(call, *buff, std::max(config.percent, 1), lasts);
        return;
    }
    if (recipe == RecipeType::RECIPE_CREATE_DUNGEON_PORTAL_1) {
        OpenPortal(call, altar.Moved(18, 0), call.now + lasts);
        return;
    }
    // The arena spells and the stop's move act on what the sandbox does not keep; they are cast, and spent.
}

void RegisterSpells(Features& features) {
    features.onAvatarUpdate.push_back(WidenReach);
}

} // namespace sandbox
