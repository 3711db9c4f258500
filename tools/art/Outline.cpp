/*
 * Builds closed outlines point by point. Oval, Star and Heart step through the angles of a full
 * turn, while Leaf makes a right half and has Symmetric mirror it. Rounded refines a finished
 * outline.
 */
#include "tools/art/Outline.h"

#include <ranges>

namespace art {

Outline Oval(Vec2 radii, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i)
        outline.push_back(OnCircle(90 + 360.0f * i / points) * radii);
    return outline;
}

Outline Star(int rays, float outerRadius, float innerRadius) {
    Outline outline;
    for (int i = 0; i < rays * 2; ++i)
        outline.push_back(OnCircle(90 + 180.0f * i / rays) * (i % 2 ? innerRadius : outerRadius));
    return outline;
}

Outline Heart(float radius, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float t = 2 * pi * i / points, side = std::sin(t);
        const float height = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back(Vec2(side * side * side, (height + 2) / 16) * radius);
    }
    return outline;
}

Outline Leaf(float length, float width, float widestAt, int pointsASide) {
    // Chosen so that 0.5 to the power of `skew` is `widestAt`. The sine below peaks at t = 0.5,
    // and for 0.4 a skew of about 1.32 puts that peak at 0.4 of the length. `widestAt` must lie
    // between 0 and 1.
    const float skew = std::log(widestAt) / std::log(0.5f);
    Outline half{{0, 0}};
    for (int i = 1; i <= pointsASide; ++i) {
        const float t = float(i) / (pointsASide + 1);
        half.push_back({std::sin(pi * t) * width / 2, std::pow(t, skew) * length});
    }
    half.push_back({0, length});
    return Symmetric(half);
}

Outline Symmetric(const Outline& rightHalf) {
    Outline outline = rightHalf;
    // Walks back down the left side. Points on the axis are left out, as a mirrored copy would
    // repeat them.
    for (const Vec2& point : rightHalf | std::views::reverse)
        if (point.x != 0) outline.push_back({-point.x, point.y});
    return outline;
}

Outline Rounded(Outline outline, int times) {
    for (; times > 0; --times) {
        Outline cut;
        for (size_t i = 0; i < outline.size(); ++i)
            for (const float t : {0.25f, 0.75f})
                cut.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], t));
        outline = std::move(cut);
    }
    return outline;
}

} // namespace art
