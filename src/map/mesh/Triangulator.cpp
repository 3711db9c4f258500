#include "map/mesh/Triangulator.h"

#include <GL/glu.h>

#include <algorithm>
#include <memory>

namespace maps {
namespace {

constexpr int maxCrossings = 64;
constexpr int workPerCrossing = 500;

struct Output {
    Triangles triangles;
    bool failed = false;
};

// The tessellator knows a vertex by a pointer, which must not be null. Ours holds the index plus one.
void* Handle(size_t index) {
    return reinterpret_cast<void*>(index + 1); // NOLINT(performance-no-int-to-ptr)
}

void OnVertex(void* handle, Output* output) {
    output->triangles.indices.push_back(uint32_t(reinterpret_cast<uintptr_t>(handle) - 1));
}

void OnCrossing(const GLdouble* position, void**, const GLfloat*, void** handle, Output* output) {
    *handle = Handle(output->triangles.points.size());
    output->triangles.points.emplace_back(position[0], position[1]);
}

void OnError(GLenum, Output* output) {
    output->failed = true;
}

/// Asking for edge flags makes it give separate triangles in place of strips and fans.
void OnEdgeFlag(GLboolean) {}

Triangles Tessellate(std::span<const Path> rings) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    if (!tessellator) return {};
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnVertex));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCrossing));
    gluTessCallback(tessellator, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(OnError));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(OnEdgeFlag));
    gluTessNormal(tessellator, 0, 0, 1);

    Output output;
    gluTessBeginPolygon(tessellator, &output);
    for (const Path& ring : rings) {
        gluTessBeginContour(tessellator);
        for (const Point& point : ring) {
            GLdouble position[] = {point.x, point.y, 0};
            gluTessVertex(tessellator, position, Handle(output.triangles.points.size()));
            output.triangles.points.push_back(point);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    return output.failed ? Triangles() : std::move(output.triangles);
}

Triangles Fan(const Path& ring) {
    Triangles fan{ring};
    if (SignedArea(ring) < 0) std::ranges::reverse(fan.points);
    for (uint32_t i = 2; i < ring.size(); ++i)
        fan.indices.insert(fan.indices.end(), {0, i - 1, i});
    return fan;
}

} // namespace

Triangles Triangulator::Fill(std::span<const Path> rings) {
    if (rings.size() == 1 && IsConvex(rings[0])) return Fan(rings[0]);
    return CanAfford(rings) ? Tessellate(rings) : Triangles();
}

// The tessellator cannot be interrupted, and both its time and its memory grow with the square of a hostile ring's
// length. This sweep meets the same pairs of edges that it would, far more cheaply.
bool Triangulator::CanAfford(std::span<const Path> rings) {
    struct Edge {
        Point left, right;
    };
    std::vector<Edge> edges;
    for (const Path& ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            const Point a = ring[i], b = ring[(i + 1) % ring.size()];
            edges.push_back(a.x < b.x ? Edge{a, b} : Edge{b, a});
        }
    }
    std::ranges::sort(edges, {}, [](const Edge& edge) { return edge.left.x; });

    int crossings = 0;
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
        for (auto other = edge + 1; other != edges.end() && other->left.x <= edge->right.x; ++other) {
            if (--_workLeft < 0) return false;
            if (!SegmentsCross(edge->left, edge->right, other->left, other->right)) continue;
            if (++crossings > maxCrossings) return false;
            _workLeft -= workPerCrossing;
        }
    }
    return true;
}

} // namespace maps
