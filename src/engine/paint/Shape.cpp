/*
 * Works out the lines of cuts and the rectangles into which shapes are split. `Core` insets a
 * shape to a cross, and the cross divides itself and its surroundings into parts that don't
 * overlap, so blended paint isn't laid on twice.
 */
#include "engine/paint/Shape.h"

namespace engine {
namespace {

Vec3 Line(Vec2 point, Vec2 gradient, float valueThere = 0) {
    return {gradient, valueThere - glm::dot(gradient, point)};
}

} // namespace

Cut Cut::Sector(Vec2 center, float turns, bool clockwise, float blur) {
    const float angle = turns * 2 * pi, side = clockwise ? 1 : -1;
    const Vec2 fromStart(side, 0), fromEnd(-std::cos(angle) * side, std::sin(angle));
    // Two half-planes together keep at most half a turn, so a larger sector takes what lies in
    // either. Three quarters clockwise is the right half and the lower half.
    return {{Line(center, fromStart / blur), Line(center, fromEnd / blur)}, turns > 0.5f};
}

Cut Cut::Band(Vec2 center, Vec2 normal, float reach) {
    // The smaller of the two values is 0.5 on the line and -0.5 at `reach`.
    return {{Line(center, normal / reach, 0.5f), Line(center, -normal / reach, 0.5f)}};
}

std::array<Rect, 3> Cross::Parts() const {
    const Rect inner = rect.Grown(-notch);
    return {{
        {{inner.min.x, rect.min.y}, {inner.max.x, inner.min.y}},
        {{rect.min.x, inner.min.y}, {rect.max.x, inner.max.y}},
        {{inner.min.x, inner.max.y}, {inner.max.x, rect.max.y}},
    }};
}

std::array<Rect, 8> Cross::PartsAround(const Rect& outer) const {
    const std::array<Rect, 3> bands = Parts();
    std::array<Rect, 8> parts{{{outer.min, {outer.max.x, rect.min.y}}, {{outer.min.x, rect.max.y}, outer.max}}};
    for (size_t i = 0; i < bands.size(); ++i) {
        parts[2 + 2 * i] = {{outer.min.x, bands[i].min.y}, {bands[i].min.x, bands[i].max.y}};
        parts[3 + 2 * i] = {{bands[i].max.x, bands[i].min.y}, {outer.max.x, bands[i].max.y}};
    }
    for (Rect& part : parts)
        part = part.Intersection(outer);
    return parts;
}

Shape Shape::Inset(float distance) const {
    Shape inset = *this;
    inset.rect = rect.Grown(-distance);
    // Shrinking the radius equally keeps the corners concentric: 10 moved in by 4 becomes 6.
    inset.radius = std::max(Radius() - distance, 0.f);
    return inset;
}

std::optional<Cross> Shape::Core(float distance) const {
    const Shape inset = Inset(distance);
    if (inset.rect.IsEmpty()) return std::nullopt;
    // A rounded corner stays within a square as wide as its radius, so taking that out leaves only
    // solid area.
    return Cross{inset.rect, inset.Radius()};
}

} // namespace engine
