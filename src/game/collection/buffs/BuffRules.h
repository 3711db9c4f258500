// The plain rules of the buff indicators: what a buff shows between two player states, and the words of its tooltip.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

/// What one indicator shows at a moment.
struct BuffMoment {
    float leftMs = 0;    ///< the full length while it waits to start
    bool frozen = false; ///< it waits to start
};

/// `elapsedSeconds` is the real time since the player state arrived; only its whole seconds count.
BuffMoment MomentOf(double remainingTimeMs, double durationMs, double timeToActivation, double elapsedSeconds);
/// The maintenance notice stays up whenever its duration is 2 ms or more.
bool StaysVisible(BuffType type, double durationMs);

/// The recipe of the altar that a buff stands for.
std::optional<RecipeType> RecipeOf(BuffType type);
/// Every type but the radar's and the extra loot's, in their order.
std::vector<BuffType> WorldScreenBuffs();

/// A tooltip's text key and its arguments, in the order that the text takes them.
struct BuffText {
    std::string key;
    std::vector<std::string> arguments;
};
/// `incenseGroup` is the localized name of what incense draws, or empty.
BuffText TextOf(BuffType type, int durationSec, int valuePercent, bool enabled, const std::string& incenseGroup);

} // namespace KorvelithGo
