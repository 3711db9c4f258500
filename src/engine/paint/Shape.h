// The outlines that the interface paints, in the units of the graphic that paints them.
#pragma once

#include "engine/math/Geometry.h"

#include <array>
#include <optional>

namespace engine {

/// Keeps what lies on the inner side of two lines, or of either.
struct Cut {
    /// From the top, around `center`, with an edge that fades over `blur`.
    static Cut Sector(Vec2 center, float turns, bool clockwise, float blur);
    /// Strongest on the line through `center`, and gone at `reach` from it along `normal`.
    static Cut Band(Vec2 center, Vec2 normal, float reach);

    /// Multiplied by (x, y, 1), each rises through -0.5 to 0.5 across its edge.
    std::array<Vec3, 2> lines{Vec3(0, 0, 1), Vec3(0, 0, 1)};
    bool either = false;
};

/// A rectangle with a square taken out of each corner.
struct Cross {
    std::array<Rect, 3> Parts() const;
    /// All of `outer` but this. Some parts may be empty.
    std::array<Rect, 8> PartsAround(const Rect& outer) const;

    Rect rect;
    float notch = 0;
};

struct Shape {
    /// The same outline, moved inwards.
    Shape Inset(float distance) const;
    float Radius() const { return Clamp(radius, 0, std::min(rect.Width(), rect.Height()) / 2); }
    /// What lies at least `distance` inside the outline; nothing when the shape is too thin.
    std::optional<Cross> Core(float distance) const;

    Rect rect;
    float radius = 0;
    /// Above 0, only a band of this width inside the outline.
    float ring = 0;
    /// The width over which it fades, half inside and half outside; at least a pixel is used.
    float blur = 0;
    std::optional<Cut> cut;
};

} // namespace engine
