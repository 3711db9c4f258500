// Comparison with a tolerance, and rounding to decimals.
#pragma once

#include <cmath>
#include <optional>

namespace KorvelithGo::NumericEx {

inline constexpr float floatEpsilon = 0.00001f;
inline constexpr double doubleEpsilon = 1e-10;

inline bool Equal(float value1, float value2) {
    return std::abs(value1 - value2) <= floatEpsilon;
}

inline bool Equal(double value1, double value2) {
    return std::abs(value1 - value2) <= doubleEpsilon;
}

inline bool Equal(std::optional<double> value1, std::optional<double> value2) {
    return value1 && value2 ? Equal(*value1, *value2) : !value1 && !value2;
}

} // namespace KorvelithGo::NumericEx

namespace KorvelithGo::M {

/// Halves go to the even neighbour. A negative count of decimals leaves the number as it is.
inline float Round(float number, int numberAfterDot) {
    if (numberAfterDot < 0) return number;
    const float scale = std::pow(10.0f, float(numberAfterDot));
    return std::nearbyint(scale * number) / scale;
}

} // namespace KorvelithGo::M
