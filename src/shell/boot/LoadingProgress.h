// The share of the loading bar that shows: real tile progress, or a made-up curve while that is ahead of it.
#pragma once

#include "engine/math/Random.h"

#include <array>

namespace KorvelithGo {

class LoadingProgress {
public:
    /// Draws a new curve.
    explicit LoadingProgress(engine::Random& random);

    /// From 0 to 1. A part of the bar is held back until the first world update.
    float Shown(float secondsLoading) const;

    float mapLoadedPercent = 0; ///< from 0 to 1
    bool updateReceived = false;

private:
    std::array<float, 4> _fakeParts{}; // at each third of the fake time
    float _fakeTime;
    float _updatePart;
};

} // namespace KorvelithGo
