// Whether it is night where the player stands, by the device's clock.
#pragma once

#include "map/Coordinates.h"

#include <optional>

namespace KorvelithGo::DayNightHelper {

/// False without a position, and on a day that lacks a sunrise or a sunset: the polar night counts as day.
bool IsNight(const std::optional<maps::Coordinates>& location);

} // namespace KorvelithGo::DayNightHelper
