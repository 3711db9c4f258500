// A colour that may change from place to place.
#pragma once

#include "tools/art/Basics.h"

#include <concepts>
#include <functional>

namespace art {

class Paint {
public:
    Paint(Color color = colors::white) : _color(color) {}
    template <std::invocable<Vec3> Function>
    Paint(Function colorAt) : _colorAt(std::move(colorAt)) {}

    // A function takes precedence; the plain colour serves when none was given.
    Color At(Vec3 point) const { return _colorAt ? _colorAt(point) : _color; }

private:
    Color _color;
    std::function<Color(Vec3)> _colorAt;
};

inline Paint Gradient(Vec3 from, Color first, Vec3 to, Color last) {
    // Divided by the squared length, so the dot product below runs from 0 at `from` to 1 at `to`:
    // for heights 1 and 3, `along` is 0.5 upward and height 2 gives 0.5. The two points must
    // differ.
    const Vec3 along = (to - from) / glm::dot(to - from, to - from);
    return [=](Vec3 point) { return Lerp(first, last, glm::dot(point - from, along)); };
}

/// A gradient from one height to another.
inline Paint Rising(float from, Color first, float to, Color last) {
    return Gradient({0, from, 0}, first, {0, to, 0}, last);
}

inline Paint Radial(Vec3 center, Color inner, float radius, Color outer) {
    return [=](Vec3 point) { return Lerp(inner, outer, glm::distance(point, center) / radius); };
}

} // namespace art
