// Random choices, all drawn from the engine's shared generator.
#pragma once

#include "engine/math/Random.h"

#include <algorithm>
#include <span>

namespace KorvelithGo::Rnd {

inline bool NextBool(float chance) {
    return engine::Random::Shared().Chance(chance);
}

inline int NextInt(int maxExclusive) {
    return engine::Random::Shared().Int(0, maxExclusive);
}

/// From the least to the greatest element, both included.
inline int FromRange(std::span<const int> range) {
    if (range.empty()) throw std::invalid_argument("Invalid range");
    const auto [least, greatest] = std::ranges::minmax(range);
    return int(least + int64_t(engine::Random::Shared().Next() % uint64_t(int64_t(greatest) - least + 1)));
}

template <std::ranges::random_access_range Array>
auto FromArray(const Array& array) {
    return engine::Random::Shared().Pick(array);
}

} // namespace KorvelithGo::Rnd
