/*
 * Simplifies outlines and moves them inward for walls and roofs. Inset builds each ring by
 * shifting its corners, then checks the result, and gives up on all the rings if one fails.
 * Callers need that answer: they try a smaller distance or keep the rings as they are.
 */
#include "map/mesh/Footprint.h"

#include <algorithm>
#include <cmath>

namespace maps {
namespace {

constexpr size_t mostCorners = 120; // both searches below are quadratic

double CornerArea(const Path& ring, size_t i) {
    const Point before = ring[(i + ring.size() - 1) % ring.size()], after = ring[(i + 1) % ring.size()];
    return std::abs(Cross(ring[i] - before, after - ring[i])) / 2;
}

std::optional<Path> InsetRing(const Path& ring, double distance) {
    const size_t count = ring.size();
    const auto side = [count](const Path& path, size_t i) { return path[(i + 1) % count] - path[i % count]; };
    Path result;
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (side(ring, i) == Point(0) || side(ring, i + count - 1) == Point(0)) return std::nullopt;
        const Point before = glm::normalize(side(ring, i + count - 1)), after = glm::normalize(side(ring, i));
        // At a right angle the sum is as long as needed to move 1 metre off both sides; on a
        // straight line the divisor 2 halves it to 1. The floor of 0.2 keeps sharp points from
        // shooting far away.
        const Point mitre = Perpendicular(before + after) / std::max(1 + glm::dot(before, after), 0.2);
        result.push_back(ring[i] + mitre * distance);
    }
    // A side that now runs backward has shrunk past nothing.
    for (size_t i = 0; i < count; ++i)
        if (glm::dot(side(ring, i), side(result, i)) <= 0) return std::nullopt;
    return result;
}

bool KeepsDistance(const Path& corners, const Path& ring, double distance) {
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        for (const Point& corner : corners)
            if (DistanceToSegment(corner, ring[j], ring[i]) < distance) return false;
    return true;
}

} // namespace

Path WithoutSmallCorners(Path ring) {
    if (ring.size() > mostCorners) ring = Simplified(ring, 1);
    if (ring.size() > 4 * mostCorners) return ring;
    // 9 square metres for a house of 100. Small houses still lose corners of under 5, and large
    // ones none of 24 or more.
    const double negligible = std::clamp(std::abs(SignedArea(ring)) * 0.09, 5.0, 24.0); // square metres
    // One corner at a time, the smallest first, because each cut changes the triangles of its
    // neighbours.
    while (ring.size() > 4) {
        size_t least = 0;
        double leastArea = negligible;
        for (size_t i = 0; i < ring.size(); ++i)
            if (const double area = CornerArea(ring, i); area < leastArea) least = i, leastArea = area;
        if (leastArea == negligible) break;
        ring.erase(ring.begin() + ptrdiff_t(least));
    }
    return ring;
}

std::optional<std::vector<Path>> Inset(const std::vector<Path>& rings, double distance) {
    std::vector<Path> result;
    size_t corners = 0;
    for (const Path& ring : rings) {
        if ((corners += ring.size()) > mostCorners) return std::nullopt;
        auto inset = InsetRing(ring, distance);
        // A changed sign means that the ring has turned inside out.
        if (!inset || SignedArea(*inset) * SignedArea(ring) <= 0) return std::nullopt;
        result.push_back(std::move(*inset));
    }
    for (const Path& inset : result)
        for (const Path& ring : rings)
            if (!KeepsDistance(inset, ring, distance * 0.95)) return std::nullopt;
    return result;
}

} // namespace maps
