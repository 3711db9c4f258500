// Flat shapes as lists of points, for extrusions, cushions and SVG paths.
#pragma once

#include "tools/art/Basics.h"

#include <vector>

namespace art {

/// With y up. A closed one may run either way round, and does not cross itself.
using Outline = std::vector<Vec2>;

Outline Oval(Vec2 radii, int points = 16);
/// With one ray straight up.
Outline Star(int rays, float outerRadius, float innerRadius);
/// About the origin, reaching `radius` to each side.
Outline Heart(float radius, int points = 20);
/// From the origin up to a point, widest at the fraction `widestAt` of its length.
Outline Leaf(float length, float width, float widestAt = 0.4f, int pointsASide = 5);
/// The right half of a shape, from one end of its axis to the other, completed with its mirror image.
Outline Symmetric(const Outline& rightHalf);
/// A closed outline with its corners cut off `times` times, which doubles its points each time.
Outline Rounded(Outline outline, int times = 1);

/// An open curve through `points`, with `steps` pieces from each to the next.
template <class Point>
std::vector<Point> Spline(const std::vector<Point>& points, int steps) {
    std::vector<Point> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Point b = points[i], c = points[i + 1];
        const Point a = i > 0 ? points[i - 1] : b * 2.0f - c, d = i + 2 < points.size() ? points[i + 2] : c * 2.0f - b;
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            const Point cubic = (b - c) * 3.0f + d - a, square = a * 2.0f - b * 5.0f + c * 4.0f - d;
            curve.push_back(b + (c - a + (square + cubic * t) * t) * (t / 2));
        }
    }
    curve.push_back(points.back());
    return curve;
}

} // namespace art
