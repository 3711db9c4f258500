/*
 * Gives the shape functions the settings that suit small motifs, and adds a few ways to bend,
 * turn, stripe and relight a mesh. Nothing is shared between calls, and the results can be
 * chained.
 */
#include "tools/art/creatures/Pieces.h"

namespace art {

Paint Upward(Color low, Color high, float from, float to) {
    return Rising(from, low, to, high);
}

Mesh Flat(const Outline& outline, Vec2 center, float thickness) {
    return Cushion(outline, thickness, center, 0);
}

Mesh Curve(const std::vector<Vec4>& points, int steps, int sides) {
    return Tube(Spline(points, steps), sides);
}

Mesh Round(const Outline& profile, int sides) {
    return Lathe(profile, sides, 180);
}

Mesh Bead(Vec3 at, float radius, Color color, int sides) {
    return Ball(radius, sides).Painted(color).Moved(at);
}

Mesh Petal(Color main, Color second) {
    const Outline half{{0, 0}, {0.21f, 0.22f}, {0.33f, 0.48f}, {0.35f, 0.68f}, {0.28f, 0.86f}, {0.15f, 0.97f}, {0, 1}};
    return Flat(Symmetric(half), {0, 0.55f}, 0.16f).Painted(Upward(second, main, 0.1f, 0.8f));
}

Mesh Striped(const std::vector<Vec4>& path, Color first, Color second) {
    constexpr int sides = 6;
    const Mesh tube = Tube(path, sides);
    Mesh mesh;
    // Each triangle gets its own three vertices, since shared ones would blend the colours. The
    // count is shifted by half a segment of 12 triangles: 0 to 5 take the second colour, 6 to 17
    // the first, 18 to 29 the second again.
    for (size_t i = 0; i < tube.triangles.size(); ++i) {
        const auto base = uint32_t(mesh.vertices.size());
        for (const uint32_t corner : tube.triangles[i])
            mesh.vertices.emplace_back(tube.vertices[corner]).color = (i + sides) / (2 * sides) % 2 ? first : second;
        mesh.triangles.push_back({base, base + 1, base + 2});
    }
    return mesh;
}

Mesh Leaning(const Mesh& mesh, float bend) {
    return mesh.Warped([=](Vec3 p) { return p + Vec3(bend * p.y * p.y, 0, 0); });
}

Mesh Rolled(const Mesh& mesh, float degrees) {
    return mesh.Turned(Vec3(0, 0, -degrees));
}

Mesh Glowing(Mesh mesh) {
    // Even a normal that points straight down, (0, -1, 0), becomes (0, 0.35, 0.5) and so faces up
    // and forward.
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = Normalized(vertex.normal * 0.45f + Vec3(0, 0.8f, 0.5f));
    return mesh;
}

} // namespace art
