// The times that the frame loop runs on, in seconds.
#pragma once

#include "engine/core/Clock.h"

#include <algorithm>
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float physicsStep = 0.02f;
    /// A stall counts as this much game time at most.
    static constexpr double longestFrame = 1.0 / 3;

    /// Since the process started, read anew at each call.
    static double Real() { return Clock::Current().Seconds(); }
    /// The sum of the frame times; constant within a frame.
    static double Game() { return _game; }
    /// The game time that this frame covers.
    static float Delta() { return _delta; }
    static int64_t FrameCount() { return _frameCount; }

    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = std::max(framesPerSecond, 5); }

private:
    friend class Scene;

    static inline double _game = 0;
    static inline float _delta = 0;
    static inline int64_t _frameCount = 0;
    static inline int _targetFrameRate = 60;
};

} // namespace engine
