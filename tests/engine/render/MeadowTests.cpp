/*
 * Renders a meadow with a creature and a creature with a scrolling shader, and checks by a few
 * pixels or by the bytes that changed that the scene is coloured as expected and moves. Each test
 * takes one picture, lets half a second or less go by and compares it with a second one.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "tests/support/Meadow.h"
#include "tests/support/RenderTest.h"

#include <numeric>

namespace engine {
namespace {

using Meadow = support::RenderTest;

// Counts bytes, not pixels: a pixel that differs in three channels counts three times. The length
// of a alone sets the range, so b must be at least as long.
int CountDifferences(const Picture& a, const Picture& b) {
    return std::inner_product(a.Bytes().begin(), a.Bytes().end(), b.Bytes().begin(), 0, std::plus(),
                              std::not_equal_to());
}

TEST_F(Meadow, ShowsALitFoggedPlaceWithACreatureThatMoves) {
    const support::Meadow meadow;
    RunSeconds(0.5);
    const Picture idle = Shoot("engine/meadow");
    const Color sky = support::Probe(idle, {540, 1900}), grass = support::Probe(idle, {40, 40});
    EXPECT_GT(sky.b, sky.g + 0.1f);
    EXPECT_GT(grass.g, grass.b + 0.1f);

    meadow.creature.Get<Animator>().SetTrigger("Jump");
    RunSeconds(0.4);
    const Picture jumping = Shoot("engine/meadow-jump");
    // Both pictures are probed at the same spot. Fur has more red than green and what lies behind
    // it has not, so the spot loses its fur while the creature is in the air.
    const auto isFurAt = [&](const Picture& shot, float height) {
        const Color color = support::Probe(shot, meadow.camera.WorldToScreen({0, height, -0.2f}));
        return color.r > color.g;
    };
    EXPECT_TRUE(isFurAt(idle, 0.25f));
    EXPECT_FALSE(isFurAt(jumping, 0.25f));
}

TEST_F(Meadow, AnAncientShimmerClimbsACreatureThatStandsStill) {
    auto& camera = GameObject::Create("Camera").Add<Camera>();
    camera.background = Color::Hex(0x1D1B3A);
    camera.Pose().SetPosition({0, 0.5f, -2.2f});
    GameObject& creature = support::Meadow::Place("monsters/models/MONSTER_WATER_3", Vec3(0), 200);
    // With the animation halted, only the shader's scrolling is left to change the picture.
    creature.Get<Animator>().speed = 0;
    const auto& extras = creature.FindTagged("Creature")->Get<ModelExtras>();
    Material& material = creature.FindInChildren<MeshRenderer>()->OwnMaterial();
    material.SetShader("MatcapScroll");
    material.SetTexture("_GradientMap", Texture::Load("monsters/Wave_unique"));
    material.SetColor("_GradientColor", extras.GetColor("gradientColor"));
    // The first pair is spelled out because the type of the list is deduced from it.
    for (const auto& [property, extra] : {std::pair{"_TexScaleX", "textureScaleX"},
                                          {"_TexScaleY", "textureScaleY"},
                                          {"_GradientIn", "gradientIntensity"},
                                          {"_ScrollSpeed", "scrollSpeed"}})
        material.SetNumber(property, extras.GetNumber(extra));

    const Picture before = Shoot("engine/ancient");
    RunSeconds(0.5);
    EXPECT_GT(CountDifferences(before, Shoot()), 10'000);
}

} // namespace
} // namespace engine
