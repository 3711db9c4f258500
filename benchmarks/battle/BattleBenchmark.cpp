/*
 * Stages a fight between two models in an offscreen arena and times each frame of it. Effects are
 * launched on a schedule of frame numbers, before the stopwatch of that frame starts, so the
 * figure covers the tick and the finishing of the drawing but not the creation of the effects. The
 * samples are then sorted for a 95th percentile, and the draw counts of the last frame are added
 * as counters.
 */
#include "benchmarks/support/Target.h"
#include "engine/core/Scene.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/battle/ArenaScenery.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/FightEffects.h"

#include <algorithm>

namespace {

using namespace engine;
using namespace KorvelithGo;

// Returns null when the model cannot be loaded, which the caller must check before using the
// fighter. The object belongs to the arena; the pointer only refers to it.
GameObject* Fighter(GameObject& arena, std::string_view path, Vec3 at, float yaw) {
    const ModelPtr model = Model::Load(path);
    if (!model) return nullptr;
    GameObject& object = arena.AddChild(model->Name(), [&](GameObject& root) { model->BuildInto(root); });
    object.Pose().SetPosition(at);
    object.Pose().SetEuler({0, yaw, 0});
    object.Add<BlobShadow>(0.8f);
    return &object;
}

/// The arena of a battle at 540 x 960 while both sides trade blows: a base attack every 0.45 s each way, a charged
/// one with its charging swirl every 3 s, and an impact at every hit. The interface over it is not drawn.
void FightInTheArena(benchmark::State& state) {
    const Window window({.offscreen = true});
    Scene scene;
    GameEffects::RegisterTemplates();
    GameObject& arena = GameObject::Create("Arena");
    arena.Add<BattleWorldMarker>();
    BuildArenaScenery(arena);
    GameObject& cameraObject = arena.AddChild("Camera");
    cameraObject.Add<Camera>().fog = {.enabled = true, .color = Color::Hex(0xD7EEF0), .start = 12, .end = 42};
    cameraObject.Pose().SetPosition({1.1f, 2.5f, -4.6f});
    cameraObject.Pose().LookAt({0, 0.8f, 3.2f});
    GameObject* attacker = Fighter(arena, "monsters/models/MONSTER_FIRE_3", Vec3(0), 0);
    GameObject* defender = Fighter(arena, "monsters/models/MONSTER_WATER_3", {0, 0, 4.6f}, 180);
    if (!attacker || !defender) return state.SkipWithError("the resources have not been built");

    GameEffects& effects = GameEffects::Instance();
    // The impact starts together with the shot, not when the shot arrives. Both ends of the flight
    // are raised by 0.8, so the shot leaves and aims at the same height above each fighter. Each
    // effect is given its own end, 0.7 s for the shot and 2 s for the impact, so they do not pile
    // up over the run.
    const auto launch = [&](GameObject& from, GameObject& to, bool charged, ElementType element) {
        GameObject& shot = effects.GetAttackEffect(charged, element, SkillQuality::BEST, 2).Instantiate(&arena);
        shot.Pose().SetPosition(from.Pose().Position() + Vec3(0, 0.8f, 0));
        shot.Pose().LookAt(to.Pose().Position() + Vec3(0, 0.8f, 0));
        shot.DestroyAfter(0.7);
        GameObject& impact = effects.GetImpact(element, false).Instantiate(&to);
        impact.Pose().SetPosition(to.Pose().Position() + Vec3(0, 0.8f, 0));
        impact.DestroyAfter(2);
    };
    scene.Tick(); // compiles the shaders

    std::vector<double> milliseconds;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The schedule counts frames: at 60 a second, 27 frames are 0.45 s and 180 are 3 s. The
        // sides strike 13 frames apart, so their base attacks never start in the same frame.
        if (frame % 27 == 0) launch(*attacker, *defender, false, ElementType::FIRE);
        if (frame % 27 == 13) launch(*defender, *attacker, false, ElementType::WATER);
        // Over 600 iterations this holds at frames 90, 270 and 450. Frame 270 is also a multiple
        // of 27, so there a base attack and a charged one start together.
        if (frame % 180 == 90) {
            GameObject& swirl = effects.GetChargingEffect(ElementType::WATER, false).Instantiate(&arena);
            swirl.Pose().SetPosition(defender->Pose().Position());
            swirl.DestroyAfter(1.5);
            launch(*defender, *attacker, true, ElementType::WATER);
        }
        ++frame;
        const bench::Stopwatch stopwatch;
        scene.Tick();
        // Finishing before the stopwatch is read puts the wait for the graphics work into this
        // frame's sample.
        gpu::Device::Finish();
        milliseconds.push_back(stopwatch.Milliseconds());
    }
    std::ranges::sort(milliseconds);
    state.counters["draw calls"] = Renderer::Current().LastCounts().drawCalls;
    state.counters["triangles"] = Renderer::Current().LastCounts().triangles;
    // With 600 samples the index is 600 * 95 / 100 = 570, so 29 sorted samples lie beyond the one
    // reported. The index needs a sorted list that is not empty.
    bench::AtMost("a battle at 540 x 960, 95th percentile frame", milliseconds[milliseconds.size() * 95 / 100], 20,
                  "ms");
}
BENCHMARK(FightInTheArena)->Iterations(600)->UseRealTime();

} // namespace
