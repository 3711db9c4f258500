// Turns the mouse wheel into two fingers that spread or close.
#pragma once

#include "engine/math/Math.h"

namespace phone {

class WheelPinch {
public:
    /// Positive spreads them.
    void Turn(float notches) { _pending += notches; }
    /// Feeds this frame's touches.
    void Update(float seconds);
    /// Lifts the fingers, and forgets what was left to do.
    void Cancel();

private:
    void Feed(bool held);

    float _pending = 0; // notches
    float _gap = 0;     // screen pixels
    bool _held = false;
};

} // namespace phone
