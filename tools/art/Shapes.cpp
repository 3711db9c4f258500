/*
 * Generates meshes from rings of points and from flat outlines. Loft is the core: it joins
 * successive rings into a surface, and Lathe, Block, Rock, Tube, Extrusion and Cushion feed it.
 * Lathe in turn serves round shapes such as Ball, Cone and Ring. Flat faces come from Sheet, which
 * clips ears off its outline. Sheet, Extrusion and Cushion first turn their outline anticlockwise,
 * since the winding decides which way faces point.
 */
#include "tools/art/Shapes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace art {
namespace {

using Rings = std::vector<std::vector<Vec3>>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Of an anticlockwise outline.
Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
        // Scaled so that both edges move in by `distance`: at a square's corner, in (1, 0) and out
        // (0, 1) give (1, 1) / 1, turned to (-1, 1). The floor of 0.4 limits how far a sharp
        // corner shoots.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.4f);
        inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

std::vector<Vec3> AtDepth(const Outline& outline, float z) {
    std::vector<Vec3> ring;
    for (const Vec2& point : outline)
        ring.emplace_back(point, z);
    return ring;
}

/// Clips the ears off an anticlockwise outline.
std::vector<Triangle> Triangulate(const Outline& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](size_t i) -> Triangle {
        return {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const Triangle& ear) {
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // An ear turns left or runs straight and has no remaining point inside. Points at the same
        // place as a or c are let through, so repeated points do not block a cut.
        return Cross(b - a, c - b) >= -1e-9f && std::ranges::none_of(left, [&](uint32_t other) {
                   const Vec2 p = outline[other];
                   return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0 && p != a &&
                          p != c;
               });
    };
    std::vector<Triangle> triangles;
    while (left.size() > 2) {
        size_t i = 0;
        // The last three points need no test. A full round without an ear means that no cut is
        // possible.
        while (left.size() > 3 && !isEar(corner(i)))
            if (++i == left.size()) throw std::invalid_argument("an outline crosses itself");
        triangles.push_back(corner(i));
        left.erase(left.begin() + ptrdiff_t(i));
    }
    return triangles;
}

} // namespace

Mesh Loft(const Rings& rings, float creaseDegrees) {
    Mesh mesh;
    // The first ring sets the count; `at` throws on a shorter ring, or here when there are no
    // rings.
    const auto count = uint32_t(rings.at(0).size());
    for (uint32_t ring = 0; ring < rings.size(); ++ring) {
        for (uint32_t i = 0; i < count; ++i) {
            mesh.vertices.push_back({.position = rings[ring].at(i)});
            if (ring == 0) continue;
            // The remainder joins the last point to the first. Reversing the order of the rings,
            // or the direction round them, would turn the faces inside out.
            const uint32_t here = ring * count + i, next = ring * count + (i + 1) % count;
            mesh.triangles.push_back({here - count, next - count, next});
            mesh.triangles.push_back({here - count, next, here});
        }
    }
    return mesh.Smoothed(creaseDegrees);
}

Mesh Lathe(const Outline& profile, int sides, float creaseDegrees) {
    Rings rings;
    // x is the distance from the axis and y the height. A profile runs outward from the bottom, up
    // and back in, or its faces point inward.
    for (const Vec2& point : profile) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back(Heading(360.0f * side / sides) * point.x + axis::up * point.y);
    }
    return Loft(rings, creaseDegrees);
}

Mesh Ball(Vec3 radii, int sides) {
    // Bands span half a turn and sides a whole one: 12 sides give 6 bands, so both step by 30
    // degrees.
    const int bands = std::max(3, (sides + 1) / 2);
    Outline profile{{0, -1}};
    for (int band = 1; band < bands; ++band)
        profile.push_back(OnCircle(180.0f * band / bands - 90));
    profile.push_back({0, 1});
    return Lathe(profile, sides, 180).Scaled(radii);
}

Mesh Ball(float radius, int sides) {
    return Ball(Vec3(radius), sides);
}

Mesh Cylinder(float radius, float height, float bevel, int sides) {
    const float inner = radius - bevel;
    return Lathe({{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}}, sides,
                 sides >= 10 ? 40 : 50);
}

Mesh Cone(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides, 65);
}

Mesh Ring(float radius, float thickness, int sides, int tubeSides) {
    Outline profile;
    // The remainder makes the last point equal the first exactly, so the tube closes without a
    // rounding gap.
    for (int i = 0; i <= tubeSides; ++i)
        profile.push_back(Vec2(radius, 0) + OnCircle(360.0f * (i % tubeSides) / tubeSides) * thickness);
    return Lathe(profile, sides, 180);
}

Mesh Block(Vec3 size, float bevel) {
    const auto ring = [&](float inset, float y) {
        // At an inset of 0 the corners are cut by `bevel`; at an inset of `bevel` the cut is 0 and
        // the eight points fall in pairs on four corners. Keeping eight lets Loft join the rings.
        const float x = size.x / 2 - inset, z = size.z / 2 - inset, cut = bevel - inset;
        return std::vector<Vec3>{{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
                                 {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
    };
    const auto middle = [](float y) { return std::vector(8, Vec3(0, y, 0)); };
    return Loft(
        {middle(0), ring(bevel, 0), ring(0, bevel), ring(0, size.y - bevel), ring(bevel, size.y), middle(size.y)}, 1);
}

Mesh Gem(float radius, float height, float tip, float foot, int sides) {
    // With a foot of 0 the second point lies at the base, 0.7 of the radius out, and gives a flat
    // bottom; a positive foot tapers to a point.
    return Lathe({{0, 0}, {radius * (foot > 0 ? 1 : 0.7f), foot}, {radius, height - tip}, {0, height}}, sides, 1);
}

Mesh Rock(Vec3 size, uint32_t seed) {
    constexpr int sides = 7;
    Dice dice(seed);
    Rings rings;
    for (const Vec2& level : {Vec2(0.42f, -0.1f), Vec2(0.52f, 0.35f), Vec2(0.33f, 0.85f)}) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // Adding the level's height turns the rings against each other: 0.35 of a side is 18
            // degrees.
            const Vec3 outward = Heading(360 * (side + level.y) / sides);
            ring.push_back((outward * level.x + axis::up * level.y + dice.InCube(0.07f)) * size);
        }
    }
    // Closes the top. The bottom stays open, its ring set around -0.1 of the height.
    rings.emplace_back(sides, axis::up * size.y);
    return Loft(rings, 1);
}

Mesh Tube(const std::vector<Vec4>& path, int sides) {
    Rings rings;
    Quat frame;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 center(path[i]);
        const float radius = std::max(path[i].w, 0.0f);
        const Vec3 along = Normalized(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]));
        // Turns the previous frame by just what the new direction needs, so that the rings do not
        // twist along the path.
        frame = FromToRotation(frame * axis::up, along) * frame;
        if (i == 0) rings.emplace_back(sides, center - along * radius * 0.6f);
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back(center + frame * Heading(360.0f * side / sides) * radius);
        if (i + 1 == path.size()) rings.emplace_back(sides, center + along * radius * 0.6f);
    }
    return Loft(rings);
}

Mesh Sheet(const Outline& outline) {
    const Outline points = Anticlockwise(outline);
    Mesh mesh{.triangles = Triangulate(points)};
    for (const Vec2& point : points)
        mesh.vertices.push_back({.position = {point, 0}, .normal = axis::forward});
    const Bounds bounds = mesh.Extent();
    // Seen from the front, +x is on the left.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = Vec2(bounds.max - vertex.position) / Vec2(bounds.Size());
    return mesh;
}

Mesh Extrusion(const Outline& outline, float depth, float bevel) {
    const Outline edge = Anticlockwise(outline), inset = Inset(edge, bevel);
    const float half = depth / 2;
    Mesh face = Sheet(edge);
    // Sheet keeps the order of an outline that is already anticlockwise, so vertex i is point i of
    // `edge` and can move to its inset place.
    for (size_t i = 0; i < inset.size(); ++i)
        face.vertices[i].position = Vec3(inset[i], half);
    const Rings rings{AtDepth(inset, -half), AtDepth(edge, bevel - half), AtDepth(edge, half - bevel),
                      AtDepth(inset, half)};
    return Loft(rings, 35) + face + face.Scaled({1, 1, -1});
}

Mesh Cushion(const Outline& outline, float thickness, Vec2 center, int rings) {
    const Outline edge = Anticlockwise(outline);
    Rings levels;
    for (int level = -rings - 1; level <= rings + 1; ++level) {
        // A quarter circle to each side: with two rings the angles run from -90 to 90 in steps of
        // 30. The cosine shrinks the outline toward `center` and the sine sets the height.
        const Vec2 round = OnCircle(90.0f * level / (rings + 1));
        auto& ring = levels.emplace_back();
        // The end levels use 0 instead of the cosine, so their points meet exactly at `center`.
        for (const Vec2& point : edge)
            ring.emplace_back(Lerp(center, point, std::abs(level) > rings ? 0 : round.x), round.y * thickness / 2);
    }
    return Loft(levels);
}

} // namespace art
