// The units of time, in milliseconds.
#pragma once

#include <cstdint>

namespace KorvelithGo::Dhms {

inline constexpr int64_t ms = 1;
inline constexpr int64_t s = 1000 * ms;
inline constexpr int64_t m = 60 * s;
inline constexpr int64_t h = 60 * m;
inline constexpr int64_t d = 24 * h;

} // namespace KorvelithGo::Dhms
