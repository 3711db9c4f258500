/*
 * Checks the geometry tools by measuring the meshes they return, with no stored samples to compare
 * against. Simple shapes are held to volumes known from formulas, and clay forms to closed edges,
 * a triangle budget, crisp colours and shared bone weights. The last test looks at the darkening
 * of vertex colours under a cover.
 */
#include "tools/art/Clay.h"
#include "tools/art/Occlusion.h"
#include "tools/art/Shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace art {
namespace {

/// Negative for a mesh that is inside out, and wrong for one with holes.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between each face and the origin. In a closed mesh the parts
    // outside the shape cancel out, which leaves its volume.
    float volume = 0;
    for (const Triangle& face : mesh.triangles) {
        // The shift changes nothing for a closed mesh. With a face missing it matters: a hole
        // whose plane runs through the origin would otherwise add zero and go unnoticed.
        const auto corner = [&](int i) { return mesh.vertices[face[i]].position + Vec3(0.3f, 0.5f, 0.7f); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    // A 2 by 2 square less a 1 by 1 corner has an area of 3, so at a depth of 2 the extrusion
    // holds 6.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The ring holds 2 * pi * pi * 2 * 0.5 * 0.5 = pi * pi. The limb is a ball and a cylinder of
    // length 3, the distance to {1, 2, 2}. The warp only slides level slices sideways, which keeps
    // the volume.
    const std::vector<std::tuple<const char*, Mesh, float>> cases{
        {"ball", Ball(1, 48), 4 * pi / 3},
        {"cylinder", Cylinder(1, 2, 0, 48), 2 * pi},
        {"ring", Ring(2, 0.5f, 48, 32), pi * pi},
        {"bevelled block", Block({1, 2, 3}, 0.02f), 6},
        {"concave, clockwise extrusion", Extrusion(ell, 2, 0.01f), 6},
        {"cushion", Cushion(Oval({1, 1}, 48), 2, {0, 0}, 12), 4 * pi / 3},
        {"tube", Tube({{0, 0, 0, 0.1f}, {5, 0, 0, 0.1f}, {10, 0, 0, 0.1f}}, 48), pi / 10},
        {"mirrored pair", Block({1, 1, 1}).Moved({2, 0, 0}).Paired(), 2},
        {"warped", Ball(1, 48).Warped([](Vec3 p) { return p + Vec3(p.y * p.y, 0, 0); }), 4 * pi / 3},
        {"clay", Clay().Add(Form::Limb({0, 0, 0}, 1, {1, 2, 2}, 1), {}).ToMesh(2000), 4 * pi / 3 + 3 * pi},

        {"carved clay", Clay().Add(Form::Ball({}, 1), {}).Carve(Form::Box({0, 1, 0}, {4, 2, 4}, 0), {}).ToMesh(2000),
         2 * pi / 3},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // The 2% leaves room for flat facets: a 48-sided polygon has about 0.3% less area than its
        // circle.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
        const auto facesAway = [&](const Triangle& face) {
            const Vertex &a = mesh.vertices[face[0]], &b = mesh.vertices[face[1]], &c = mesh.vertices[face[2]];
            // Zero counts as a failure too, so a triangle without area is caught along with one
            // wound against its normals.
            return glm::dot(glm::cross(b.position - a.position, c.position - a.position),
                            a.normal + b.normal + c.normal) <= 0;
        };
        EXPECT_EQ(std::ranges::count_if(mesh.triangles, facesAway), 0) << name;
    }
}

TEST(Clay, LeavesNoHoleInAFlatForm) {
    const Mesh wing = Clay().Add(Form::Egg({}, {1, 0.12f, 0.8f}, FromEuler({25, 0, 18})), {}).ToMesh(600);
    // Edges are kept with their direction. Neighbouring faces walk a shared edge in opposite ways,
    // so an edge without its reverse borders a hole.
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (const auto& [a, b, c] : wing.triangles)
        edges.insert({{a, b}, {b, c}, {c, a}});
    ASSERT_FALSE(edges.empty());
    EXPECT_EQ(std::ranges::count_if(edges, [&](auto edge) { return !edges.contains({edge.second, edge.first}); }), 0);
}

TEST(Clay, KeepsAStainCrispWithinASmallBudget) {
    const Color red = Hex(0xFF0000);
    const Form spot = Form::Ball({0, 0, 1}, 0.5f);
    const Mesh mesh = Clay().Add(Form::Ball({}, 1), colors::white).Stain(spot, red).ToMesh(200);

    EXPECT_NEAR(mesh.triangles.size(), 199, 1);
    for (const Triangle& face : mesh.triangles)
        for (const uint32_t corner : face)
            EXPECT_EQ(mesh.vertices[corner].color, mesh.vertices[face[0]].color);
    EXPECT_GT(std::ranges::count(mesh.vertices, red, &Vertex::color), 8);
    // The sign turns the test round: a red vertex may lie at most 0.04 outside the spot, and any
    // other at most 0.04 inside it.
    for (const Vertex& vertex : mesh.vertices)
        EXPECT_LT(spot.Distance(vertex.position) * (vertex.color == red ? 1 : -1), 0.04f);
}

TEST(Clay, SharesAJointBetweenItsBones) {
    Clay clay;
    clay.Add(Form::Ball({0, 0, 0}, 1), {}, 0.2f, 3).Add(Form::Ball({1.5f, 0, 0}, 1), {}, 0.2f, 7);

    // The first point is the far end of the second ball, the other lies midway between the centres
    // at 0 and 1.5.
    const Binding end = clay.BindingAt({2.5f, 0, 0}), joint = clay.BindingAt({0.75f, 0.7f, 0});
    EXPECT_EQ(end.bones[0], 7);
    EXPECT_EQ(end.weights[0], 1);
    // Bones 3 and 7 may come in either order, so their sum is checked.
    EXPECT_EQ(joint.bones[0] + joint.bones[1], 10);
    EXPECT_NEAR(joint.weights[0], 0.5f, 0.01f);
}

TEST(Occlusion, DarkensOnlyWhatIsCovered) {
    const Mesh ball = Ball(1);
    const Mesh shaded = Occluded(ball + Block({3, 0.2f, 3}).Moved({0, 1.2f, 0}), {.onGround = false});
    // The ball is the left side of the sum, so its vertices are taken to come first, and the
    // slab's are left out.
    for (size_t i = 0; i < ball.vertices.size(); ++i) {
        const Vertex& vertex = shaded.vertices[i];
        if (vertex.position.y > 0.8f) EXPECT_LT(vertex.color.g, 0.7f);
        if (vertex.position.y < -0.8f) EXPECT_GT(vertex.color.g, 0.98f);
    }
}

} // namespace
} // namespace art
