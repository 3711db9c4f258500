// Rectangles, boxes and rays.
#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace engine {

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// An upright box; it holds nothing until a point is included.
struct Bounds {
    Vec3 min{infinity}, max{-infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The upright box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center(matrix * Vec4(Center(), 1)), half = Size() * 0.5f;
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; ///< of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }

    /// Where it meets the plane through `point`; nothing when it runs beside it or away from it.
    std::optional<Vec3> HitPlane(Vec3 point, Vec3 normal) const {
        const float distance = glm::dot(point - origin, normal) / glm::dot(direction, normal);
        return distance >= 0 && std::isfinite(distance) ? std::optional(At(distance)) : std::nullopt;
    }
};

} // namespace engine
