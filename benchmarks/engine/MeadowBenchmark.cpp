/*
 * Times a 3D meadow with and without antialiasing, and the building of a creature from an already
 * loaded model. The meadow is ticked once before the stopwatch starts, so first-time work stays
 * out of its rate.
 */
#include "benchmarks/support/Target.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "tests/support/Meadow.h"

namespace {

using namespace engine;

void DrawMeadow(benchmark::State& state, Antialiasing antialiasing) {
    const Window window({.offscreen = true});
    Scene scene;
    const support::Meadow meadow;
    Renderer& renderer = Renderer::Current();
    renderer.antialiasing = antialiasing;
    scene.Tick(); // compiles the shaders

    const bench::Stopwatch stopwatch;
    for ([[maybe_unused]] auto iteration : state)
        scene.Tick();
    state.counters["draw calls"] = renderer.LastCounts().drawCalls;
    state.counters["triangles"] = renderer.LastCounts().triangles;
    // Only the plain variant is held to a target; the antialiased one just reports its times and
    // counts.
    if (antialiasing == Antialiasing::Off)
        bench::AtLeast("a 3D scene at 540 x 960, not antialiased", 1000 / stopwatch.MillisecondsEach(state), 60,
                       "frames a second");
}
BENCHMARK_CAPTURE(DrawMeadow, plain, Antialiasing::Off)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawMeadow, multisampled, Antialiasing::On)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void InstantiateCreature(benchmark::State& state) {
    Scene scene;
    const ModelPtr model = Model::Load("monsters/models/MONSTER_FIRE_3");
    if (!model) return state.SkipWithError("the resources have not been built");
    for ([[maybe_unused]] auto iteration : state) {
        // Building the object, destroying it and the frame that follows are timed as one. The
        // model is loaded once, outside the loop, so reading it costs nothing here.
        GameObject::Create("Creature", [&](GameObject& root) { model->BuildInto(root); }).Destroy();
        scene.Tick();
    }
}
BENCHMARK(InstantiateCreature)->Unit(benchmark::kMicrosecond);

} // namespace
