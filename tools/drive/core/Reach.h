// Where a finger must go to touch an object, and whether it would get there.
#pragma once

#include "tools/drive/core/Sight.h"

#include <optional>
#include <string>

namespace drive {

struct Reach {
    std::optional<engine::Vec2> point;
    std::string obstacle; ///< why there is no point, such as "is covered by /Hud/Menu"
};

/// The middle of an interface element; of any other object, a point of a collider on or below it.
Reach ReachOf(engine::GameObject& object, const Sight& sight);
/// The same point whether or not it is covered; nothing when it is out of view.
std::optional<engine::Vec2> PlaceOf(engine::GameObject& object, const Sight& sight);

/// Whether the object itself hears presses.
bool IsPressable(engine::GameObject& object);
/// The objects outside the interface that hear presses and have a collider, in view or not.
std::vector<engine::GameObject*> PressableWorldObjects();

} // namespace drive
