// Curves that take 0 to 0 and 1 to 1, for animations.
#pragma once

namespace KorvelithGo::Easing {

template <int power>
constexpr float In(float t) {
    // Nothing clamps t, so In<2>(1.5) gives 2.25.
    float result = 1;
    for (int i = 0; i < power; ++i)
        result *= t;
    return result;
}

// In turned half round: Out<2>(0.25) is 1 - 0.75 * 0.75 = 0.4375.
template <int power>
constexpr float Out(float t) {
    return 1 - In<power>(1 - t);
}

template <int power>
constexpr float InOut(float t) {
    // Each half is In at double speed and half height, so both meet at 0.5. InOut<2>(0.75) is 1 -
    // 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? In<power>(2 * t) / 2 : 1 - In<power>(2 - 2 * t) / 2;
}

using Function = float (*)(float t);

inline constexpr Function Linear = In<1>;
inline constexpr Function EaseInQuad = In<2>, EaseOutQuad = Out<2>, EaseInOutQuad = InOut<2>;
inline constexpr Function EaseInCubic = In<3>, EaseOutCubic = Out<3>, EaseInOutCubic = InOut<3>;
inline constexpr Function EaseInQuart = In<4>, EaseOutQuart = Out<4>, EaseInOutQuart = InOut<4>;
inline constexpr Function EaseInQuint = In<5>, EaseOutQuint = Out<5>, EaseInOutQuint = InOut<5>;

} // namespace KorvelithGo::Easing
