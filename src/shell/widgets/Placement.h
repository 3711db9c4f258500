// Small behaviours that size, move or guard the object that they are on.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

/// Makes a 9:16 background large enough to cover the screen.
class PanelResizerByScreen final : public Component {
public:
    void OnStart() override;
};

/// Slides from `startX` to `endX`, and starts over every `time` seconds.
class MovingLinesAnim final : public Component {
public:
    float startX = -100, endX = 0;
    float time = 1;

    void OnStart() override { _startTime = Time::Real(); }
    void OnFrame() override;

private:
    double _startTime = 0;
};

/// Lets the canvas on its object span the screen's height when that is 9:16 or wider, else its width.
class CanvasScaleAdapter final : public Component {
public:
    bool ignore = false;
    /// Swaps the two.
    bool reverse = false;

    void OnCreate() override;
};

/// Destroys its object once that has no parent.
class EmptyParentChecker final : public Component {
public:
    void OnFrame() override {
        if (!Object().Parent()) Object().Destroy();
    }
};

} // namespace KorvelithGo
