// Vectors, rotations and the arithmetic of space. Left-handed: x right, y up, z forward; angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
} // namespace axis

/// Not-a-number counts as `min`.
constexpr float Clamp(float value, float min, float max) {
    return value > max ? max : value >= min ? value : min;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rises from 0 to 1 with a flat start and end.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Cuts the fraction off. Saturates at the type's limits, and not-a-number gives 0.
template <std::integral Int = int>
constexpr Int TruncateToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

/// Halves go to the even neighbour.
template <std::integral Int = int>
Int RoundToInt(double value) {
    return TruncateToInt<Int>(std::nearbyint(value));
}

template <std::integral Int = int>
Int FloorToInt(double value) {
    return TruncateToInt<Int>(std::floor(value));
}

template <std::integral Int = int>
Int CeilToInt(double value) {
    return TruncateToInt<Int>(std::ceil(value));
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

bool IsFinite(Vec3 vector);
/// The unit vector, or zero for one too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// From 0 to 180; 0 when either has no direction.
float AngleBetween(Vec3 a, Vec3 b);

/// Roll about z, then pitch about x (positive looks down), then yaw about y (clockwise from above).
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z into `forward`. A zero direction gives no rotation, and one along `up` picks another up.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc, with `t` clamped.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float AngleBetween(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace engine
