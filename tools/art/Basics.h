// The engine's arithmetic under the names that the art tools use, with a few helpers for angles and chance.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string_view>

namespace art {

using engine::AngleAxis, engine::Compose, engine::FromEuler, engine::FromToRotation, engine::LookRotation;
using engine::Bounds, engine::Color, engine::Mat4, engine::Quat, engine::Vec2, engine::Vec3, engine::Vec4;
using engine::Clamp, engine::Clamp01, engine::InverseLerp, engine::Lerp, engine::Normalized, engine::SmoothStep;
using engine::infinity, engine::pi;
namespace axis = engine::axis;
namespace colors = engine::colors;

constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return Color::Hex(rgb, alpha);
}

/// A colour channel as a byte.
constexpr uint8_t ToByte(float channel) {
    return uint8_t(Clamp01(channel) * 255 + 0.5f);
}

/// The point of the unit circle, anticlockwise from +x.
inline Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// The direction that is `yaw` degrees from +z towards +x and `rise` degrees above the horizon.
inline Vec3 Heading(float yaw, float rise = 0) {
    const Vec2 around = OnCircle(yaw), up = OnCircle(rise);
    return {around.y * up.x, up.y, around.x * up.x};
}

/// The same numbers for the same seed, with any standard library.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed) {}
    explicit Dice(std::string_view seed) {
        for (const char letter : seed)
            _state = _state * 131 + uint8_t(letter);
    }

    float Between(float min, float max) {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return min + (max - min) * float(bits >> 40) / float(1 << 24);
    }

    Vec3 InCube(float reach) { return {Between(-reach, reach), Between(-reach, reach), Between(-reach, reach)}; }

private:
    uint64_t _state = 0;
};

} // namespace art
