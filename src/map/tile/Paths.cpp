/*
 * Measures, clips and simplifies paths of points. The tile is the unit square here, and clipping
 * puts cut points exactly on its edge, so that later code can compare coordinates with 0 and 1.
 * Rings are closed implicitly: the last point joins the first without repeating it. Lines are
 * clipped segment by segment and joined again where the ends match.
 */
#include "map/tile/Paths.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

namespace maps {
namespace {

bool InTile(Point p) {
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

/// Exactly on the tile's edge when it is next to it, since edges are later told by comparing.
Point SnappedToTile(Point p) {
    for (const int axis : {0, 1})
        p[axis] = p[axis] < 1e-9 ? 0 : p[axis] > 1 - 1e-9 ? 1 : p[axis];
    return p;
}

// Narrows the shares of the segment at which it enters and leaves the tile, one axis at a time.
// From (-0.5, 0.5) to (0.5, 0.5), x gives a = 0.5 and b = 1.5, so the part from share 0.5 to 1
// remains.
std::optional<std::pair<Point, Point>> ClipSegmentToTile(Point from, Point to) {
    if (InTile(from) && InTile(to)) return std::pair(from, to);
    const Point step = to - from;
    double enter = 0, leave = 1;
    for (const int axis : {0, 1}) {
        if (step[axis] == 0) {
            if (from[axis] < 0 || from[axis] > 1) return std::nullopt;
            continue;
        }
        const double a = -from[axis] / step[axis], b = (1 - from[axis]) / step[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // Equal shares mean a touch in a single point, and enter beyond leave means a miss.
    if (enter >= leave) return std::nullopt;
    return std::pair(InTile(from) ? from : SnappedToTile(from + step * enter),
                     InTile(to) ? to : SnappedToTile(from + step * leave));
}

void KeepFarthest(std::span<const Point> line, double tolerance, Path& kept) {
    size_t farthest = 0;
    double distance = tolerance;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        const double candidate = DistanceToSegment(line[i], line.front(), line.back());
        if (candidate > distance) std::tie(farthest, distance) = std::pair(i, candidate);
    }
    // Inner points start at 1, so 0 means that none lies beyond the tolerance. Only the end is
    // added, as the start is already in `kept`.
    if (farthest == 0) return kept.push_back(line.back());
    KeepFarthest(line.first(farthest + 1), tolerance, kept);
    KeepFarthest(line.subspan(farthest), tolerance, kept);
}

} // namespace

double SignedArea(std::span<const Point> ring) {
    double twice = 0;
    // Adds up the triangles that fan out from the first point; fewer than three points give 0.
    for (size_t i = 2; i < ring.size(); ++i)
        twice += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return twice / 2;
}

Point Middle(std::span<const Point> points) {
    return std::accumulate(points.begin(), points.end(), Point(0)) / double(std::max<size_t>(points.size(), 1));
}

bool IsConvex(std::span<const Point> ring) {
    const size_t count = ring.size();
    if (count < 3) return false;
    const double side = SignedArea(ring);
    int reversals = 0; // a star turns one way throughout too, but goes round more than once
    for (size_t i = 0; i < count; ++i) {
        const Point in = ring[i] - ring[(i + count - 1) % count], out = ring[(i + 1) % count] - ring[i];
        // A straight corner, a repeated point or a ring without area gives 0 here and counts as
        // not convex.
        if (Cross(in, out) * side <= 0) return false;
        // One trip round a convex ring changes between eastward and not eastward twice; a
        // five-pointed star drawn in one stroke does so four times.
        reversals += (in.x > 0) != (out.x > 0);
    }
    return reversals <= 2;
}

double DistanceToSegment(Point point, Point from, Point to) {
    const Point step = to - from;
    const double squared = glm::dot(step, step);
    // A segment without length is treated as its first point, which avoids dividing by 0.
    const double share = squared > 0 ? std::clamp(glm::dot(point - from, step) / squared, 0.0, 1.0) : 0;
    return glm::distance(point, from + step * share);
}

bool SegmentsCross(Point a, Point b, Point c, Point d) {
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

Path ClipRing(std::span<const Point> ring, Point origin, Point normal) {
    Path result;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point from = ring[i], to = ring[(i + 1) % ring.size()];
        const double a = glm::dot(from - origin, normal), b = glm::dot(to - origin, normal);
        if (a >= 0) result.push_back(from);
        // Only a strict change of side adds a point, since one on the line is already kept above.
        // With a = 1 and b = -3 the cut lies at a quarter of the edge.
        if (a * b < 0) result.push_back(from + (to - from) * (a / (a - b)));
    }
    return result;
}

Path ClipRingToTile(Path ring) {
    if (std::ranges::all_of(ring, InTile)) return ring;
    for (const Point& normal : {Point(1, 0), Point(0, 1)})
        ring = ClipRing(ClipRing(ring, Point(0), normal), Point(1), -normal);
    // Snapping comes before removing repeats, because it can make neighbouring points equal.
    std::ranges::transform(ring, ring.begin(), SnappedToTile);
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    return ring.size() < 3 ? Path() : ring;
}

std::vector<Path> ClipLineToTile(std::span<const Point> line) {
    std::vector<Path> stretches;
    for (size_t i = 1; i < line.size(); ++i) {
        const auto segment = ClipSegmentToTile(line[i - 1], line[i]);
        if (!segment) continue;
        // Exact comparison is enough, since ends inside the tile come back unchanged. A line that
        // leaves and returns elsewhere starts a new stretch.
        if (stretches.empty() || stretches.back().back() != segment->first) stretches.push_back({segment->first});
        stretches.back().push_back(segment->second);
    }
    return stretches;
}

Path Simplified(std::span<const Point> line, double tolerance) {
    if (line.empty()) return {};
    // The search is quadratic at worst, so a long line is taken in runs.
    constexpr size_t run = 64;
    Path kept{line.front()};
    // Neighbouring runs share a point, so nothing is lost between them: 100 points are taken as 0
    // to 64 and 64 to 99. The shared points always stay.
    for (size_t start = 0; start + 1 < line.size(); start += run)
        KeepFarthest(line.subspan(start, std::min(run + 1, line.size() - start)), tolerance, kept);
    return kept;
}

} // namespace maps
