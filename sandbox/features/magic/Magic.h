// What altars, spells and dungeons share in the sandbox.
#pragma once

#include "sandbox/Call.h"

#include <map>
#include <string>

namespace sandbox {

/// The bot who owns the town's altars.
inline constexpr std::string_view altarBotId = "bot-altarist";

/// The recipes that a player knows, and their altar.
struct Spellbook {
    static constexpr std::string_view key = "spellbook";

    std::map<RecipeType, int> recipes;
    std::string altarId; ///< empty without an altar

    void Fields(auto&& field) {
        field("recipes", recipes);
        field("altarId", altarId);
    }
};

/// What a cast spell does to the player and the world around the altar.
void TakeEffect(Call& call, RecipeType recipe, const FRecipeConfig& config, const maps::Coordinates& altar);

} // namespace sandbox
