/*
 * Builds coloured meshes by spinning, lofting or cutting simple outlines, and returns each by
 * value with no state kept between calls. Box and Lantern go through Tiers, Striped through Tiled
 * and Pane through Arch, so a change to one of those reaches its callers too. OnWall and TwoFaced
 * take a finished mesh that faces +z and copy it into place.
 */
#include "tools/art/buildings/Masonry.h"

#include "tools/art/buildings/Palette.h"

namespace art {

Mesh Tiers(const std::vector<Tier>& tiers, int sides) {
    const bool faceted = sides < 8;
    Mesh mesh;
    // Each pass spins one run of equal colour, starting from the last point of the run before. The
    // first tier only gives a starting point, so its colour is never read, and fewer than two
    // tiers give an empty mesh.
    for (size_t next = 1; next < tiers.size();) {
        const Color color = tiers[next].color;
        Outline profile{{tiers[next - 1].radius, tiers[next - 1].height}};
        for (; next < tiers.size() && tiers[next].color == color; ++next)
            profile.emplace_back(tiers[next].radius, tiers[next].height);
        mesh += Lathe(profile, sides, faceted ? 1 : 52).Painted(color);
    }
    // Half a side's turn brings a flat face to +z instead of a corner: 45 degrees for 4 sides.
    return faceted ? mesh.Turned({0, 180.0f / float(sides), 0}) : mesh;
}

Mesh Box(Vec3 size, Color color) {
    // A square of corner radius 1 has its sides at 0.707, so scaling by that again leaves them at
    // 0.5, a box one unit wide.
    const Mesh sides = Tiers({{1, 0}, {1, 1, color}}, 4).Scaled({std::sqrt(0.5f), 1, std::sqrt(0.5f)});
    const Mesh top =
        Sheet({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}).Planted(axis::up, -axis::forward);
    return (sides + top.Painted(color)).Scaled(size);
}

Mesh Tiled(const Mesh& mesh, const std::function<Color(Vec3)>& colorAt) {
    Mesh result;
    for (const Triangle& face : mesh.triangles) {
        // Each triangle gets its own three vertices, so neighbours cannot share or blend a colour.
        Mesh tile{{mesh.vertices[face[0]], mesh.vertices[face[1]], mesh.vertices[face[2]]}, {{0, 1, 2}}};
        const Color color =
            colorAt((tile.vertices[0].position + tile.vertices[1].position + tile.vertices[2].position) / 3.0f);
        for (Vertex& vertex : tile.vertices)
            vertex.color = vertex.color * color;
        result += tile;
    }
    return result;
}

// The sign of the sine flips once per stripe: 6 stripes give sin(3a), which changes every 60
// degrees. An odd count would break the pattern at -z, where the angle jumps.
Mesh Striped(const Mesh& mesh, int stripes, Color first, Color second) {
    return Tiled(mesh,
                 [=](Vec3 at) { return std::sin(std::atan2(at.x, at.z) * float(stripes) / 2) > 0 ? first : second; });
}

Mesh OnWall(const Mesh& mesh, float radius, float height, int count, float yaw) {
    return mesh.Moved({0, height, radius}).Turned({0, yaw, 0}).Around(count);
}

// The copy is mirrored, not turned, so a mesh moved off z = 0 gets its twin on the far side.
Mesh TwoFaced(const Mesh& mesh) {
    return mesh + mesh.Scaled({1, 1, -1});
}

Mesh Arch(float width, float height, const Paint& paint) {
    const float half = width / 2;
    // The head takes half the width off the top: 4 wide and 6 high is straight up to 4, with a
    // shoulder at (1.3, 5.44).
    return Sheet(Symmetric(
                     {{0, 0}, {half, 0}, {half, height - half}, {half * 0.65f, height - half * 0.28f}, {0, height}}))
        .Painted(paint);
}

Mesh Pane(float width, float height) {
    return Arch(width, height, Rising(0, Hex(0xFFB545), height, palette::lamp));
}

Mesh Pennant(float length, float height, Color color) {
    return TwoFaced(Sheet({{0, 0},
                           {length, height * 0.3f},
                           {length * 0.65f, height * 0.5f},
                           {length, height * 0.8f},
                           {0, height}}))
        .Painted(color);
}

Mesh StandingStone(Vec3 size, Color color, uint32_t seed) {
    constexpr int sides = 5;
    Dice dice(seed);
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& level : {Vec2(0.45f, -0.04f), Vec2(0.55f, 0.4f), Vec2(0.34f, 0.9f)}) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back((Heading(360.0f * side / sides) * level.x + axis::up * level.y + dice.InCube(0.04f)) * size);
    }
    // All points of the last ring coincide, which closes the stone in a tip.
    rings.emplace_back(sides, axis::up * size.y);
    return Loft(rings, 1).Painted(Rising(0, color.Darker(0.1f), size.y, color.Lighter(0.3f))).Faceted(0.07f);
}

Mesh Spark(float radius, float height, Color color) {
    return Lathe({{0, -height / 2}, {radius, 0}, {0, height / 2}}, 4)
        .Painted(Rising(-height / 3, color, height / 2, color.Lighter(0.7f)))
        .Faceted(0.2f);
}

Mesh Drop(float radius, float height, int sides) {
    return Lathe({{0, 0}, {0.7f, 0.07f}, {1, 0.25f}, {0.85f, 0.46f}, {0.35f, 0.74f}, {0, 1}}, sides, 180)
        .Scaled({radius, height, radius});
}

Mesh Egg(float height, int sides) {
    return Lathe({{0, 0}, {0.24f, 0.07f}, {0.38f, 0.27f}, {0.38f, 0.52f}, {0.29f, 0.77f}, {0.15f, 0.94f}, {0, 1}},
                 sides, 180)
        .Scaled(height);
}

Mesh Lantern(float radius, Color color) {
    const Mesh paper = Lathe({{0, -1.1f}, {0.85f, -0.75f}, {1, 0.2f}, {0.55f, 0.95f}}, 6)
                           .Painted(Rising(-0.9f, palette::lamp.Lighter(0.4f), 0.7f, color));
    return (paper + Tiers({{0.8f, 0.8f}, {0, 1.5f, palette::bark}}, 6)).Scaled(radius);
}

} // namespace art
