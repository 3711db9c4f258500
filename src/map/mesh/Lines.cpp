// Roads, rails and streams.
#include "map/mesh/Site.h"

#include <algorithm>
#include <optional>

namespace maps {
namespace {

constexpr double tolerance = 0.45; // metres
constexpr double verge = 2;        // metres beside a line that count as its own

struct Pen {
    Paint paint;
    double width;        ///< metres, edges included
    double shortest = 0; ///< metres; a stub below that is left out
};

struct Line {
    Pen pen;
    Path points;
};

// Nothing for layers and kinds that are not drawn as lines. The first matching test wins, so water
// is settled before any road kind is looked at.
std::optional<Pen> PenOf(const Feature& feature) {
    const std::string &kind = feature.kind, &detail = feature.kindDetail;
    if (feature.layer == Layer::Water) return Pen{Paint::Stream, kind == "river" || kind == "canal" ? 12 : 5.5};
    if (feature.layer != Layer::Roads) return std::nullopt;
    if (kind == "highway") return Pen{Paint::Avenue, 15};
    if (kind == "major_road") return Pen{Paint::Avenue, 13.5};
    if (kind == "minor_road") return detail == "service" ? Pen{Paint::Street, 5.5, 45} : Pen{Paint::Street, 10};
    if (kind == "path") return detail == "pedestrian" ? Pen{Paint::Street, 7.5, 9} : Pen{Paint::Trail, 4.2, 9};
    if (kind == "rail") return Pen{Paint::Rail, 3.8};
    return std::nullopt;
}

double Length(const Path& line) {
    double length = 0;
    for (size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    return length;
}

/// Pavements beside a road, ways across a square and the line down the middle of a river add only clutter.
bool IsRedundant(const Site& site, const Line& line) {
    // A vote weighted by length, with three samples to a segment. One miss outweighs two hits and
    // cancels three, so more than three quarters must lie on the paints: of 12 equal samples, 9
    // hits give 9 - 9 = 0, and the line stays.
    const auto mostlyLiesOn = [&](auto... paints) {
        double balance = 0;
        for (size_t i = 1; i < line.points.size(); ++i) {
            const Point from = line.points[i - 1], to = line.points[i];
            for (const double share : {0.15, 0.5, 0.85}) {
                const Paint below = site.cover.At(glm::mix(from, to, share));
                balance += glm::distance(from, to) * (((below == paints) || ...) ? 1 : -3);
            }
        }
        return balance > 0;
    };
    if (line.pen.paint == Paint::Stream) return mostlyLiesOn(Paint::Water);
    return line.pen.paint == Paint::Trail && mostlyLiesOn(Paint::Street, Paint::Avenue, Paint::Paving);
}

std::vector<Line> CollectLines(const Site& site, Features features) {
    std::vector<Line> lines;
    for (const Feature* feature : features) {
        const auto pen = feature->shape == Shape::Lines ? PenOf(*feature) : std::nullopt;
        if (!pen) continue;
        for (const Path& path : site.LinesOf(*feature)) {
            // A stub that touches the tile's edge may go on in the next tile, so its length here
            // says nothing.
            const bool isCut = site.IsOnEdge(path.front()) || site.IsOnEdge(path.back());
            if (!isCut && Length(path) < pen->shortest) continue;
            lines.push_back({*pen, Simplified(path, tolerance)});
        }
    }
    // The order of the paints in the enum is the order of drawing: streams, rails, trails,
    // streets, avenues. Moving a paint there changes what lies on top.
    std::ranges::sort(lines, {}, [](const Line& line) { return line.pen.paint; });
    return lines;
}

// Skips segments of a centimetre or less, since a stroke needs a direction.
void ForEachSegment(const Line& line, const auto& visit) {
    for (size_t i = 1; i < line.points.size(); ++i)
        if (glm::distance(line.points[i - 1], line.points[i]) > 0.01) visit(line.points[i - 1], line.points[i]);
}

} // namespace

// Must run after MeshAreas, because water and paving get into the cover there, and IsRedundant
// looks for them.
void MeshLines(Site& site, Features features) {
    std::vector<Line> lines = CollectLines(site, features);
    // The greater roads claim their ground first, and are drawn last.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        // Tested before the line marks the cover itself, and after the greater roads have, so a
        // pavement finds its street there. Emptying the points makes both passes skip the line and
        // leaves the list intact.
        if (IsRedundant(site, *line)) line->points.clear();
        ForEachSegment(*line, [&](Point from, Point to) {
            // A street 10 metres wide claims 7 to either side. This goes on when the mesh is full,
            // as only the drawing depends on that.
            site.cover.Stroke(from, to, line->pen.width / 2 + verge, line->pen.paint);
        });
    }
    for (const Line& line : lines) {
        ForEachSegment(line, [&](Point from, Point to) {
            if (!site.mesh.IsFull()) site.mesh.lines.AddStroke(from, to, line.pen.width, line.pen.paint);
        });
    }
}

} // namespace maps
