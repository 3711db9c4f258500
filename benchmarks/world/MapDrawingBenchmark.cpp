/*
 * Times frames of the map while the camera circles, and keeps the largest triangle and draw call
 * counts seen on the way. It is skipped when the tiles it needs are not present.
 */
#include "benchmarks/support/Target.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "tests/support/RealTiles.h"
#include "tests/world/map/MapStage.h"

namespace {

using namespace engine;

/// The map alone, while the camera circles Aachen's market.
void DrawAachen(benchmark::State& state) {
    if (!aachen::IsPresent()) return state.SkipWithError(aachen::absent);
    Scene scene;
    const Window window({.offscreen = true});
    Renderer& renderer = Renderer::Current();
    maps::MapStage stage(sandbox::TileSource(1, aachen::folder), aachen::market);

    std::vector<double> milliseconds;
    gpu::Counts most;
    for ([[maybe_unused]] auto iteration : state) {
        // Adds 3 to the heading each frame, 720 over the 240 iterations, at an unchanged distance.
        // The camera is moved before the stopwatch starts.
        stage.Look(stage.orbit.Heading() + 3, stage.orbit.Distance());
        const bench::Stopwatch stopwatch;
        scene.Tick();
        gpu::Device::Finish();
        milliseconds.push_back(stopwatch.Milliseconds());
        // Each maximum is kept on its own, so the two may come from different frames.
        most = {std::max(most.drawCalls, renderer.LastCounts().drawCalls),
                std::max(most.triangles, renderer.LastCounts().triangles)};
    }
    std::ranges::sort(milliseconds);
    bench::AtMost("the map alone, median frame", milliseconds[milliseconds.size() / 2], 20, "ms");
    bench::AtMost("the map alone, most triangles", most.triangles, 45'000, "");
    bench::AtMost("the map alone, most draw calls", most.drawCalls, 60, "");
}
BENCHMARK(DrawAachen)->Iterations(240)->UseRealTime();

} // namespace
