/*
 * Runs the game client and a sandbox server in one process, waits until the map is playable, then
 * measures frames while a simulated location walks away from the market. The order of the setup
 * matters: the server must exist before its address goes to the client's options, and that happens
 * before the game is created. Frame times and draw counts are gathered during the walk, and
 * compared with limits only after the game has gone.
 */
#include "app/Game.h"
#include "benchmarks/support/Target.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/world/WorldContext.h"
#include "phone/desktop/DesktopLocation.h"
#include "phone/desktop/DesktopPhone.h"
#include "sandbox/Server.h"
#include "shell/GameContext.h"
#include "state/Options.h"
#include "tests/support/RealTiles.h"
#include "tests/support/ScratchFolder.h"

#include <unistd.h>

#include <fstream>

namespace {

using namespace engine;

constexpr double walkSeconds = 40;
constexpr double longestStart = 60; // seconds, after which the start counts as failed

// The second field of statm is the resident set in pages, hence the page size. With pages of 4096
// bytes, 25600 of them give 100. When the file cannot be read, the result is 0.
double ResidentMebibytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Takes a copy, so that sorting leaves the caller's list in order. The index is rounded down and
// kept inside the list: of five values, a share of 0.5 gives index 2, the middle one, and a share
// of 1 gives 5, cut to 4, the largest.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

bool IsPlayable() {
    const auto* world = KorvelithGo::WorldContext::i.Get();
    return world && world->IsLoaded() && !KorvelithGo::GameContext::i->LoadingScreen();
}

/// The whole client against the sandbox on Aachen's real tiles: from the start to a playable map, then a brisk walk
/// through the centre, each frame drawn on the software rasteriser at 540 x 960.
void WalkInAachen(benchmark::State& state) {
    if (!aachen::IsPresent()) return state.SkipWithError(aachen::absent);
    AudioMixer::AllowDevice(false);
    const support::ScratchHome home;
    const bench::Stopwatch sinceStart;
    sandbox::Server server({.dataFolder = home.path / "sandbox", .tileFolder = aachen::folder});
    server.Command("player");
    KorvelithGo::Options::SetTestHost(server.Url());
    const Window window({.offscreen = true});
    phone::ConnectToDesktop();
    auto& location = phone::Get<phone::DesktopLocation>();
    location.SetPosition(aachen::market.latitude, aachen::market.longitude);
    Scene scene;
    Renderer& renderer = Renderer::Current();
    // An optional, so that the game can be destroyed at a chosen point, before the results are
    // reported.
    std::optional<KorvelithGo::Game> game;
    game.emplace();

    // The time limit ends the wait even if the map never becomes playable; the start time is then
    // far above the 2 seconds allowed below.
    while (!IsPlayable() && sinceStart.Seconds() < longestStart)
        scene.Tick();
    const double startSeconds = sinceStart.Seconds();
    // The loading screen leaves behind a fade of fixed length, which the target leaves aside; it began when the map
    // was playable, and so is not counted above.

    std::vector<double> frames, ownWork;
    int mostDrawCalls = 0, mostTriangles = 0;
    renderer.SetDrawing(false);
    location.WalkTo(aachen::market.latitude + 0.004, aachen::market.longitude + 0.004,
                    phone::DesktopLocation::runningSpeed);
    for ([[maybe_unused]] auto iteration : state) {
        const bench::Stopwatch walk;
        while (walk.Seconds() < walkSeconds) {
            const bench::Stopwatch frame;
            scene.Tick();
            // Read before DrawFrame, so it holds the tick alone. The same stopwatch runs on and
            // gives the whole frame further down.
            ownWork.push_back(frame.Milliseconds());
            renderer.DrawFrame();
            gpu::Device::Finish();
            frames.push_back(frame.Milliseconds());
            mostDrawCalls = std::max(mostDrawCalls, int(renderer.LastCounts().drawCalls));
            mostTriangles = std::max(mostTriangles, int(renderer.LastCounts().triangles));
        }
    }
    // Must be read while the game still exists, or its memory might no longer be counted.
    const double resident = ResidentMebibytes();
    game.reset();

    state.counters["frames"] = double(frames.size());
    bench::AtMost("start to a playable map, the fades aside", startSeconds, 2, "s");
    bench::AtMost("walking: the 95th percentile of frames", Percentile(frames, 0.95), 33, "ms");
    bench::AtMost("walking: most draw calls", mostDrawCalls, 150, "");
    bench::AtMost("walking: most triangles", mostTriangles, 80'000, "");
    bench::AtMost("walking: our own work, median frame", Percentile(ownWork, 0.5), 1, "ms");
    bench::AtMost("walking: our own work, longest frame", Percentile(ownWork, 1), 8, "ms");
    bench::AtMost("resident memory, the graphics driver's included", resident, 300, "MB");
}
// One iteration is enough, as the walk inside it lasts 40 seconds by its own stopwatch and the
// start can be measured only once.
BENCHMARK(WalkInAachen)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
