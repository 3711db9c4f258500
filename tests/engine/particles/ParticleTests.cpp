/*
 * Runs particle systems in a simulated scene and checks how many particles live, where they fly
 * and how they are drawn. Add gives each system an object of its own; the tests then advance
 * frames or seconds and read the system back. The last test renders through a camera and probes
 * the picture.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "tests/support/RenderTest.h"

namespace engine {
namespace {

using testing::SizeIs;

ParticleSystem& Add(ParticleSettings settings) {
    return GameObject::Create("Effect").Add<ParticleSystem>(std::move(settings));
}

using Particles = support::SceneTest;

TEST_F(Particles, OneCycleEmitsItsRateAndBurstsAndEndsAtItsDuration) {
    ParticleSystem& system =
        Add({.duration = 1.05f, .loop = false, .rate = 10, .bursts = {{0, 5}, {0.5f, 7}}, .lifetime = 2});
    RunFrames();
    EXPECT_THAT(system.Particles(), SizeIs(5));
    RunSeconds(1.5);
    // The bursts give 5 + 7 and the rate gives 10, as 1.05 s at 10 a second makes 10.5 and no half
    // particle is born. None has reached its lifetime of 2 s yet.
    EXPECT_THAT(system.Particles(), SizeIs(22));
    EXPECT_EQ(system.Time(), system.Duration());
    EXPECT_FALSE(system.IsPlaying());
    RunSeconds(2);
    EXPECT_THAT(system.Particles(), SizeIs(0));

    system.Play();
    RunFrames();
    EXPECT_THAT(system.Particles(), SizeIs(5));
}

TEST_F(Particles, ALoopObeysItsSwitchItsLimitAndAStopFromAbove) {
    ParticleSystem& parent = Add({});
    auto& system = parent.Object().AddChild("Sparks").Add<ParticleSystem>(
        ParticleSettings{.duration = 0.1f, .prewarm = true, .bursts = {{0, 3}}, .maxParticles = 20});
    RunFrames();
    EXPECT_THAT(system.Particles(), SizeIs(testing::AllOf(testing::Ge(17), testing::Le(20))));

    system.SetEmitting(false);
    RunSeconds(1.1);
    EXPECT_THAT(system.Particles(), SizeIs(0));
    system.SetEmitting(true);
    RunSeconds(0.1);
    parent.Stop();
    RunSeconds(0.5);
    // Six tenths of a second would hold about six bursts of three, so a single burst shows that
    // stopping the parent stops its child.
    EXPECT_THAT(system.Particles(), SizeIs(3));
}

TEST_F(Particles, FallDownTheWorldScaledByTheirParentInEitherSpace) {
    for (const bool worldSpace : {false, true}) {
        ParticleSystem& system = Add({.worldSpace = worldSpace, .lifetime = 2, .velocity = {0, 1, 0}, .gravity = 4});
        system.Pose().SetEuler({90, 0, 0});
        system.Pose().SetLocalScale(10);
        system.Emit(1);
        system.Pose().SetPosition({100, 0, 0});
        RunSeconds(1);
        const Vec3 position = system.Particles()[0].position;
        // Turned by 90 degrees, up becomes forward: 1 * 10 along z after a second, with a fall of
        // 4 / 2 * 10 = 20. Only a local particle follows the object to x = 100.
        EXPECT_LT(glm::distance(worldSpace ? position : system.Pose().PointToWorld(position),
                                Vec3(worldSpace ? 0 : 100, -20, 10)),
                  0.01f);
    }
}

using ParticleDrawing = support::RenderTest;

TEST_F(ParticleDrawing, SystemsShareOneCallWhateverTheirSprites) {
    renderer.antialiasing = Antialiasing::Off;
    auto& camera = GameObject::Create("Camera").Add<Camera>();
    for (int sprite = 0; sprite <= int(ParticleSprite::Leaf); ++sprite) {
        ParticleSystem& system = Add({.size = 0.5f, .sprite = ParticleSprite(sprite)});
        system.Pose().SetPosition({sprite % 2 * 2 - 1, sprite / 2 * 2 - 3, 8});
        system.Pose().SetLocalScale(3.6f);
        system.SetStartColor({1, 0.8f, 0.2f});
        system.Emit(1);
    }
    RunSeconds(0.3);

    const Picture shot = Shoot("engine/particle-sprites");
    EXPECT_EQ(renderer.LastCounts().drawCalls, 1);
    // Sprite 4 sits at (-1, 1) and is 0.5 * 3.6 = 1.8 wide, so this point, 0.7 from its centre, is
    // within the half width of 0.9.
    EXPECT_THAT(support::Probe(shot, camera.WorldToScreen({-1.7f, 1, 8})),
                support::IsColor({1, 0.8f, 0.2f}));                                                        // the dot
    EXPECT_THAT(support::Probe(shot, camera.WorldToScreen({-1, -1, 8})), support::IsColor(colors::black)); // the ring
}

} // namespace
} // namespace engine
