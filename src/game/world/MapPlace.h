// Where the player and the things of the map stand, for the map objects that ask about distances.
#pragma once

#include "map/Coordinates.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

struct MapPlace {
    /// None before the first fix, and after a reset until the next.
    static std::optional<maps::Coordinates> Player();
    /// Metres along the great circle from the player; infinite without a position.
    static double DistanceFromPlayer(const maps::Coordinates& coords);
    /// False without a position.
    static bool IsFartherThanActivationRadius(const maps::Coordinates& coords);
    static double ActivationRadius();

    static maps::Coordinates Of(const GameObject& object);
};

} // namespace KorvelithGo
