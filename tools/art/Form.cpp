/*
 * Describes simple solids by signed distance, negative inside. Each factory packs its shape into a
 * centre, a rotation, a size and a radius, and what the last two mean depends on the kind.
 * Distance turns the point into the form's own axes and applies that kind's formula, while
 * LeastDistance and Extent give bounds for leaving out what is far away.
 */
#include "tools/art/Form.h"

#include <algorithm>

namespace art {

Form::Form(Kind kind, Vec3 center, Quat rotation, Vec3 size, float radius)
    : _kind(kind), _center(center), _toLocal(glm::transpose(glm::mat3_cast(rotation))), _size(size), _radius(radius) {}

Form Form::Ball(Vec3 center, float radius) {
    return Egg(center, Vec3(radius));
}

Form Form::Egg(Vec3 center, Vec3 radii, Quat rotation) {
    return {Kind::Egg, center, rotation, radii, 0};
}

Form Form::Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius) {
    const float length = glm::distance(from, to);
    // One end's ball holds the other, so no cone can join them, and the root in Distance would go
    // negative. Radii of 0.5 and 0.2 only 0.25 apart become the ball of 0.5.
    if (length <= std::abs(fromRadius - toRadius) + 1e-5f)
        return fromRadius > toRadius ? Ball(from, fromRadius) : Ball(to, toRadius);
    return {Kind::Limb, from, FromToRotation(axis::up, to - from), {fromRadius, length, toRadius}, 0};
}

Form Form::Box(Vec3 center, Vec3 size, float rounding, Quat rotation) {
    // The rounding is taken off the half size here and added back by Distance: a side of 2 with
    // 0.1 is stored as 0.9.
    return {Kind::Box, center, rotation, size / 2.0f - rounding, rounding};
}

Form Form::Ring(Vec3 center, float radius, float thickness, Quat rotation) {
    return {Kind::Ring, center, rotation, {radius, 0, radius}, thickness};
}

float Form::Distance(Vec3 point) const {
    const Vec3 p = _toLocal * (point - _center);
    switch (_kind) {
    case Kind::Egg: {
        const Vec3 unit = p / _size;
        const float level = glm::length(unit), slope = glm::length(unit / _size);
        // An estimate for an egg but exact for a ball: with radius 2 and a point 3 away, 1.5 * 0.5
        // / 0.75 gives 1. The centre has no slope, so it takes the smallest radius.
        return slope > 1e-6f ? level * (level - 1) / slope : -std::min({_size.x, _size.y, _size.z});
    }
    case Kind::Limb: {
        const Vec2 q(std::sqrt(p.x * p.x + p.z * p.z), p.y);
        const float taper = (_size.x - _size.z) / _size.y, upright = std::sqrt(1 - taper * taper);
        // Measured along the slanted side: below 0 the first ball is nearest, past the side's end
        // the second, and between them the cone.
        const float along = q.y * upright - q.x * taper;
        if (along < 0) return glm::length(q) - _size.x;
        if (along > upright * _size.y) return glm::length(q - Vec2(0, _size.y)) - _size.z;
        return q.x * upright + q.y * taper - _size.x;
    }
    case Kind::Box: {
        const Vec3 q = glm::abs(p) - _size;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - _radius;
    }
    case Kind::Ring: return glm::length(Vec2(std::sqrt(p.x * p.x + p.z * p.z) - _size.x, p.y)) - _radius;
    }
    return infinity;
}

float Form::LeastDistance(Vec3 point) const {
    if (_kind != Kind::Egg) return Distance(point);
    // Scaling by the smallest radius never overstates how far the surface is, which the estimate
    // in Distance may do.
    return (glm::length(_toLocal * (point - _center) / _size) - 1) * std::min({_size.x, _size.y, _size.z});
}

Bounds Form::Extent() const {
    Mat4 toWorld(glm::transpose(_toLocal));
    toWorld[3] = Vec4(_center, 1);
    if (_kind != Kind::Limb) return Bounds{-_size - _radius, _size + _radius}.Transformed(toWorld);
    const Vec3 end = toWorld * Vec4(0, _size.y, 0, 1);
    return {glm::min(_center - _size.x, end - _size.z), glm::max(_center + _size.x, end + _size.z)};
}

} // namespace art
