/*
 * Ticks a scene until it is asked to quit, sleeping after each tick for the rest that the pacer
 * works out.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <chrono>
#include <thread>

namespace engine {

double FramePacer::RestAfterFrame(double now) {
    // At 50 frames a second, a due time of 10.00 and a frame ending at 10.005 give 10.02, a rest
    // of 0.015.
    _due = std::max(_due + 1.0 / Time::TargetFrameRate(), now);
    return _due - now;
}

void RunFrameLoop(Scene& scene) {
    using Seconds = std::chrono::duration<double>;
    FramePacer pacer;
    while (!scene.IsQuitRequested()) {
        scene.Tick();
        const Seconds now = std::chrono::steady_clock::now().time_since_epoch();
        std::this_thread::sleep_for(Seconds(pacer.RestAfterFrame(now.count())));
    }
    scene.NotifyQuit();
}

} // namespace engine
