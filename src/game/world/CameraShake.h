// Shakes its object's rotation for a while, settling back where it was.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class CameraShake final : public Component {
public:
    float shakeAmount = 10;  ///< degrees
    float shakeDuration = 2; ///< seconds

    void ShakeCamera() { ShakeCamera(shakeDuration); }
    /// Nothing while a shake runs; a duration of 0 or less takes `shakeDuration`.
    void ShakeCamera(float duration);

    /// A shake cut short by the object's switching off counts as over.
    void OnDisable() override { _isRunning = false; }

private:
    Routine Shake(float duration);

    bool _isRunning = false;
};

} // namespace KorvelithGo
