// Sunrise and sunset: the low-precision solar series of Van Flandern and Pulkkinen, searched hour by hour.
#pragma once

#include "engine/format/DateTime.h"

#include <optional>

namespace KorvelithGo::SunTimes {

/// On a clock whose offset is rounded to whole hours. A time is absent when the day has no such event.
struct Day {
    std::optional<engine::DateTime> riseTime, setTime;
};

/// In degrees, north and east positive. Nothing, and a warning, when the time zone cannot be that of the longitude.
std::optional<Day> CalculateSunRiseSetTimes(double lat, double lon, engine::DateTime date, int utcOffsetSeconds);

} // namespace KorvelithGo::SunTimes
