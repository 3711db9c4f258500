// Durations as the player reads them.
#pragma once

#include "util/Dhms.h"

#include <string>

namespace KorvelithGo::TimeSpanEx {

/// The two largest units, in the language in force, after cutting down to a multiple of `precision`. In milliseconds.
std::string formatTimer(float timeMsPrecise, float precision = Dhms::s);

inline std::string ToUserString(float seconds) {
    return formatTimer(1000 * seconds);
}

/// Hours, minutes and seconds: "25:01:01".
std::string ToStandardString(float seconds);

} // namespace KorvelithGo::TimeSpanEx
