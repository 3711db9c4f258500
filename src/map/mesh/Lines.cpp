// Roads, rails and streams. A segment is one rectangle, in which the shader draws a stroke with round ends.
#include "map/mesh/Site.h"

#include <algorithm>
#include <optional>

namespace maps {
namespace {

constexpr double tolerance = 0.45; // metres
constexpr double verge = 2;        // metres beside a line that count as its own
constexpr double shortestDrive = 45;

struct Pen {
    Paint paint;
    double width; ///< metres, edges included
};

struct Line {
    Pen pen;
    Path points;
};

std::optional<Pen> PenOf(const Feature& feature) {
    const std::string &kind = feature.kind, &detail = feature.kindDetail;
    if (feature.layer == Layer::Water) return Pen{Paint::Stream, kind == "river" || kind == "canal" ? 12 : 5.5};
    if (feature.layer != Layer::Roads) return std::nullopt;
    if (kind == "highway") return Pen{Paint::Avenue, 15};
    if (kind == "major_road") return Pen{Paint::Avenue, 13.5};
    if (kind == "minor_road") return Pen{Paint::Street, detail == "service" ? 5.5 : 10};
    if (kind == "path") return detail == "pedestrian" ? Pen{Paint::Street, 8} : Pen{Paint::Trail, 4.2};
    if (kind == "rail") return Pen{Paint::Rail, 3.8};
    return std::nullopt;
}

double Length(const Path& line) {
    double length = 0;
    for (size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    return length;
}

/// Pavements and crossings beside a road, and the waterway that marks the middle of a river, add only clutter.
bool IsRedundant(const Site& site, const Line& line) {
    const auto liesOn = [&](auto... paints) {
        const auto covered = [&](Point point) { return ((site.cover.At(point) == paints) || ...); };
        for (size_t i = 1; i < line.points.size(); ++i)
            for (const double share : {0.2, 0.5, 0.8})
                if (!covered(glm::mix(line.points[i - 1], line.points[i], share))) return false;
        return true;
    };
    if (line.pen.paint == Paint::Stream) return liesOn(Paint::Water);
    return line.pen.paint == Paint::Trail && liesOn(Paint::Street, Paint::Avenue, Paint::Paving);
}

std::vector<Line> CollectLines(const Site& site, Features features) {
    std::vector<Line> lines;
    for (const Feature* feature : features) {
        const auto pen = feature->shape == Shape::Lines ? PenOf(*feature) : std::nullopt;
        if (!pen) continue;
        for (const Path& path : site.LinesOf(*feature)) {
            const bool isCut = site.IsOnEdge(path.front()) || site.IsOnEdge(path.back());
            if (feature->kindDetail == "service" && !isCut && Length(path) < shortestDrive) continue;
            lines.push_back({*pen, Simplified(path, tolerance)});
        }
    }
    std::ranges::sort(lines, {}, [](const Line& line) { return line.pen.paint; });
    return lines;
}

void ForEachSegment(const Line& line, const auto& visit) {
    for (size_t i = 1; i < line.points.size(); ++i)
        if (glm::distance(line.points[i - 1], line.points[i]) > 0.01) visit(line.points[i - 1], line.points[i]);
}

void AddSegment(TileMesh& mesh, Point from, Point to, Pen pen) {
    const Point middle = (from + to) / 2.0, along = glm::normalize(to - from);
    const double halfLength = glm::distance(from, to) / 2, halfWidth = pen.width / 2;
    const auto corner = [&](double end, double side) {
        const Point offset(end * (halfLength + halfWidth), side * halfWidth);
        return MapVertex{Lifted(middle + along * offset.x + Perpendicular(along) * offset.y),
                         {halfLength, halfWidth, 0},
                         offset,
                         pen.paint};
    };
    mesh.chunks[TileMesh::ChunkAt(middle)].lines.AddFace({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

} // namespace

void MeshLines(Site& site, Features features) {
    std::vector<Line> lines = CollectLines(site, features);
    // The greater roads claim their ground first, and are drawn last.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (IsRedundant(site, *line)) line->points.clear();
        ForEachSegment(*line, [&](Point from, Point to) {
            site.cover.Stroke(from, to, line->pen.width / 2 + verge, line->pen.paint);
        });
    }
    for (const Line& line : lines) {
        ForEachSegment(line, [&](Point from, Point to) {
            if (!site.mesh.IsFull()) AddSegment(site.mesh, from, to, line.pen);
        });
    }
}

} // namespace maps
