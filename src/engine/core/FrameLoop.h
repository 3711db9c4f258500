// Runs a scene in real time.
#pragma once

namespace engine {

class Scene;

/// Keeps frames to Time::TargetFrameRate on average, although each sleep lasts a little longer than it was asked to.
class FramePacer {
public:
    /// How long to rest after a frame that ended at `now`. Time lost to a slow frame is not made up for.
    double RestAfterFrame(double now);

private:
    double _due = 0; // when the next frame is to begin
};

/// Ticks until the scene is asked to quit, also while it is paused; then runs its quit hooks.
void RunFrameLoop(Scene& scene);

} // namespace engine
