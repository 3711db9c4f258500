// The catching balls as the build left them: each bound as its bag picture draws it.
#include "tools/art/Files.h"
#include "tools/art/Gltf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr float shellRadius = 0.12f;

/// The points of the ball's shell node that stand out of the shell: what binds it.
std::vector<Vec3> Binding(const std::string& ball) {
    const fs::path file = fs::path(KORVELITH_BUILD) / "resources/Models/Catching" / (ball + ".glb");
    const Model model = FromGlb(ReadFile(file));
    std::vector<Vec3> proud;
    for (const Model::Node& node : model.nodes)
        if (node.name == "Shell")
            for (const Model::Part& part : node.parts)
                for (const Vertex& vertex : part.mesh.vertices)
                    if (glm::length(vertex.position) > shellRadius * 1.001f) proud.push_back(vertex.position);
    return proud;
}

TEST(Balls, TheBrightBallIsBandedRoundItsMiddleAndClaspedTowardsTheThrower) {
    const std::vector<Vec3> binding = Binding("BallNormal");
    ASSERT_FALSE(binding.empty());
    EXPECT_EQ(std::ranges::count_if(binding, [](Vec3 point) { return std::abs(point.y) > shellRadius * 0.3f; }), 0)
        << "the band and its clasp keep to the middle";
    EXPECT_TRUE(std::ranges::any_of(binding, [](Vec3 point) { return point.z < -shellRadius * 1.05f; }))
        << "the clasp stands out on the thrower's side (-z)";
}

TEST(Balls, TheStarBallBearsItsStarOnTheThrowersSideAlone) {
    const std::vector<Vec3> binding = Binding("BallGood");
    ASSERT_FALSE(binding.empty());
    EXPECT_EQ(std::ranges::count_if(binding, [](Vec3 point) { return point.z > -shellRadius * 0.6f; }), 0)
        << "nothing but the star, which faces the thrower (-z)";
}

} // namespace
} // namespace art
