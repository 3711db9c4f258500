// Plane geometry on lines and rings: measuring, clipping and simplifying.
#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace maps {

using Point = glm::dvec2;
using Path = std::vector<Point>;

inline double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// A quarter turn, from the x axis toward the y axis. On a ring of positive area it turns an edge inward.
inline Point Perpendicular(Point direction) {
    return {-direction.y, direction.x};
}

/// Positive when the ring runs from the x axis toward the y axis.
double SignedArea(std::span<const Point> ring);
/// The mean of the points.
Point Middle(std::span<const Point> points);
bool IsConvex(std::span<const Point> ring);
double DistanceToSegment(Point point, Point from, Point to);
/// Whether each segment has the other's ends strictly on opposite sides.
bool SegmentsCross(Point a, Point b, Point c, Point d);

/// The part of a ring on the side of the line through `origin` that `normal` points to.
Path ClipRing(std::span<const Point> ring, Point origin, Point normal);
/// The part of a ring inside the square from (0, 0) to (1, 1); empty when there is none.
Path ClipRingToTile(Path ring);
/// The stretches of a line inside that square.
std::vector<Path> ClipLineToTile(std::span<const Point> line);

/// Drops the points that lie within `tolerance` of what remains. Both ends stay.
Path Simplified(std::span<const Point> line, double tolerance);

} // namespace maps
