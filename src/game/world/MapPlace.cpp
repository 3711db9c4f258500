/*
 * Answers distance questions from the location that LocationManager holds and the radius in the
 * player's profile, keeping nothing itself.
 */
#include "game/world/MapPlace.h"

#include "game/world/LocationManager.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/GameContext.h"
#include "state/UserProfile.h"

#include <limits>

namespace KorvelithGo {
std::optional<maps::Coordinates> MapPlace::Player() {
    const LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    return locations ? locations->currentLocation : std::nullopt;
}

double MapPlace::DistanceFromPlayer(const maps::Coordinates& coords) {
    const std::optional<maps::Coordinates> player = Player();
    return player ? player->DistanceTo(coords) : std::numeric_limits<double>::infinity();
}

bool MapPlace::IsFartherThanActivationRadius(const maps::Coordinates& coords) {
    // Player() is asked first because DistanceFromPlayer gives infinity without a position, and
    // that would pass as beyond the radius.
    return Player() && DistanceFromPlayer(coords) > ActivationRadius();
}

double MapPlace::ActivationRadius() {
    // Until avaUpdate is there the radius is 0.
    return UserProfile::avaUpdate ? UserProfile::avaUpdate->activationRadius : 0;
}

maps::Coordinates MapPlace::Of(const GameObject& object) {
    return maps::Coordinates::Of(object.Pose().Position());
}

} // namespace KorvelithGo
