/*
 * Shades a mesh by looking at it from 40 directions. For each one, Occluded turns the vertices
 * into a map space whose z points along the direction, HeightMap keeps the topmost surface over
 * each texel, and vertices facing that way are compared with the height above them. The weighted
 * results add up and tint the vertex colours at the end.
 */
#include "tools/art/Occlusion.h"

#include <algorithm>

namespace art {
namespace {

constexpr int directions = 40;
constexpr int mapSize = 64;

/// Spreads the directions evenly over the sphere.
Vec3 Direction(int index) {
    return Heading(137.508f * index, glm::degrees(std::asin(1 - (2.0f * index + 1) / directions)));
}

/// The greatest z of the mesh over each texel; `points` are in texels.
std::vector<float> HeightMap(const std::vector<Vec3>& points, const std::vector<Triangle>& triangles) {
    std::vector<float> heights(mapSize * mapSize, -infinity);
    for (const Triangle& face : triangles) {
        const Vec3 a = points[face[0]], b = points[face[1]], c = points[face[2]], ab = b - a, ac = c - a;
        const float area = ab.x * ac.y - ab.y * ac.x;
        // Faces turned away or edge-on have no positive area. Skipping them also keeps the
        // division below from zero.
        if (area < 1e-6f) continue;
        const int right = int(std::max({a.x, b.x, c.x})), top = int(std::max({a.y, b.y, c.y}));
        for (int y = int(std::min({a.y, b.y, c.y})) + 1; y <= top; ++y) {
            for (int x = int(std::min({a.x, b.x, c.x})) + 1; x <= right; ++x) {
                const float dx = float(x) - a.x, dy = float(y) - a.y;
                // Weights of b and c, still multiplied by the area, so the inside test needs no
                // division.
                const float u = dx * ac.y - dy * ac.x, v = ab.x * dy - ab.y * dx;
                if (u < 0 || v < 0 || u + v > area) continue;
                float& height = heights[y * mapSize + x];
                height = std::max(height, a.z + (ab.z * u + ac.z * v) / area);
            }
        }
    }
    return heights;
}

} // namespace

Mesh Occluded(Mesh mesh, const Occlusion& occlusion) {
    const Vec3 center = mesh.Extent().Center();
    float radius = 1e-6f;
    for (const Vertex& vertex : mesh.vertices)
        radius = std::max(radius, glm::distance(vertex.position, center));
    // The farthest vertex lands 29 texels from the map's middle at 32, so points stay within 3 to
    // 61. The margin takes up the probe's 1.2 texels and the rounding, as the lookup has no bounds
    // check.
    const float texelsAMetre = (mapSize / 2.0f - 3) / radius;

    std::vector<Vec3> points(mesh.vertices.size());
    std::vector<Vec2> hiddenOfAll(points.size(), Vec2(0));
    for (int index = 0; index < directions; ++index) {
        const Vec3 direction = Direction(index);
        const glm::mat3 toMap = glm::transpose(glm::mat3_cast(LookRotation(direction)));
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = toMap * (mesh.vertices[i].position - center) * texelsAMetre + mapSize / 2.0f;
        const std::vector<float> heights = HeightMap(points, mesh.triangles);

        for (size_t i = 0; i < points.size(); ++i) {
            // Lifted off the surface so that a vertex is not hidden by its own faces.
            const Vec3 normal = toMap * mesh.vertices[i].normal, probe = points[i] + normal * 1.2f;
            if (normal.z <= 0) continue;
            float hidden = Clamp01(heights[int(probe.y + 0.5f) * mapSize + int(probe.x + 0.5f)] - probe.z);
            // Directions from below meet the ground: 0.6 hidden at y = 0, 0.3 at 0.35 of the
            // radius, none from 0.7 up.
            if (occlusion.onGround && direction.y < 0)
                hidden = std::max(hidden, 0.6f * Clamp01(1 - mesh.vertices[i].position.y / (radius * 0.7f)));
            hiddenOfAll[i] += Vec2(hidden, 1) * normal.z;
        }
    }

    for (size_t i = 0; i < points.size(); ++i) {
        const float hidden = hiddenOfAll[i].x / std::max(hiddenOfAll[i].y, 1e-6f);
        Color& color = mesh.vertices[i].color;
        color = color * Lerp(colors::white, occlusion.shade, hidden * occlusion.strength);
    }
    return mesh;
}

} // namespace art
