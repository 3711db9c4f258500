// What a cast spell does. Spells that work on the player become buffs that the rules read; the portal spell opens a
// portal beside the altar for as long as the spell lasts.

#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FRecipeConfig.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/Refusal.h"
#include "sandbox/features/magic/Dungeons.h"
#include "sandbox/features/magic/Magic.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Buffs.h"
#include "sandbox/rules/Updates.h"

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

namespace {

constexpr std::pair<SpellType, RecipeType> recipeOfSpell[] = {
    {SpellType::ACTIVATION_RADIUS, RecipeType::RECIPE_ACTIVATION_RADIUS_IMPROVE_1},
    {SpellType::STOP_FIELD, RecipeType::RECIPE_PERSONAL_STOP_FIELD_1},
    {SpellType::PROTECT_ARENA, RecipeType::RECIPE_PROTECT_ALLY_ARENA_1},
    {SpellType::CREATE_PORTAL, RecipeType::RECIPE_CREATE_DUNGEON_PORTAL_1},
    {SpellType::ARMAGEDDON, RecipeType::RECIPE_RECAPTURE_ENEMY_PLACES_1},
    {SpellType::DOUBLE_DROP, RecipeType::RECIPE_DOUBLE_DROP_FROM_STOPS_1},
    {SpellType::TOWER_ELEMENTAL_FIRE, RecipeType::RECIPE_TOWER_ELEMENTAL_FIRE},
    {SpellType::TOWER_ELEMENTAL_WATER, RecipeType::RECIPE_TOWER_ELEMENTAL_WATER},
    {SpellType::TOWER_ELEMENTAL_WIND, RecipeType::RECIPE_TOWER_ELEMENTAL_WIND},
    {SpellType::TOWER_ELEMENTAL_EARTH, RecipeType::RECIPE_TOWER_ELEMENTAL_EARTH},
    {SpellType::TOWER_ELEMENTAL_DUNGEON, RecipeType::RECIPE_TOWER_ELEMENTAL_DUNGEON},
    {SpellType::TOWER_MOVE_STOP, RecipeType::RECIPE_MOVE_STOP},
};

/// The developers' shortcut: the spell at its highest level, where the player stands, with no altar or runes.
Ptr<FUpdate> CastAnywhere(Call& call, SpellType spell) {
    const auto* entry = std::ranges::find(recipeOfSpell, spell, [](const auto& pair) { return pair.first; });
    if (entry == std::end(recipeOfSpell)) throw Refusal("BAD_REQUEST");
    const auto levels = call.Config().recipes.find(entry->second);
    if (levels == call.Config().recipes.end() || levels->second.empty() || !levels->second.back())
        throw Refusal("BAD_REQUEST");
    const std::optional<maps::Coordinates> place = PlayerPlace(call);
    if (!place) throw Refusal("NO_POSITION");
    TakeEffect(call, entry->second, *levels->second.back(), *place);
    return BuildUpdate(call);
}

} // namespace

void RegisterSpells(Features& features) {
    features.onAvatarUpdate.push_back(WidenReach);
    features.On(Methods::DevModeService::CastSpell, CastAnywhere);
}

} // namespace sandbox
