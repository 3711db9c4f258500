/*
 * Draws a random rising curve of four points in the constructor, and later shows whichever is
 * greater, that curve or the real tile share.
 */
#include "shell/boot/LoadingProgress.h"

#include "util/Prelude.h"

namespace KorvelithGo {

LoadingProgress::LoadingProgress(Random& random) {
    _fakeParts[1] = random.Range(0.1f, 0.3f);
    _fakeParts[2] = random.Range(_fakeParts[1], 0.6f);
    _fakeParts[3] = random.Range(_fakeParts[2], 0.94f);
    _fakeTime = random.Range(4.5f, 7.5f);
    _updatePart = random.Range(0.15f, 0.3f);
}

float LoadingProgress::Shown(float secondsLoading) const {
    const float thirds = 3 * Clamp01(secondsLoading / _fakeTime);
    // At full fake time thirds is 3; the cap at 2 keeps segment + 1 within the four parts.
    const size_t segment = std::min<size_t>(TruncateToInt<size_t>(thirds), 2);
    const float fake = Lerp(_fakeParts[segment], _fakeParts[segment + 1], thirds - float(segment));
    return std::max(mapLoadedPercent, fake) * (updateReceived ? 1 : 1 - _updatePart);
}

} // namespace KorvelithGo
