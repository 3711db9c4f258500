// The small movements that make the kit's elements feel alive.
#pragma once

#include "engine/Forward.h"
#include "shell/kit/Theme.h"

namespace engine {
class Control;
}

namespace KorvelithGo::kit {

/// Runs from 0 to 1 over `seconds` of real time, calling `show` each frame and with exactly 1 at the end.
Routine Tween(double seconds, Callback<void(float)> show);

/// Sinks the control on its object while it is pressed, and greys it while it is not interactable.
class PressLook final : public Component {
public:
    /// What sinks; the object itself when there is none.
    Ref<GameObject> face;
    /// Off where the owner shows that state in its own way.
    bool greysOut = true;

    void OnCreate() override;
    void OnEnable() override;

private:
    void Follow();
    void ShowDepth(float depth);

    Ref<Control> _control;
    RoutineHandle _rising;
    float _lip = 0; // the height of the face's hard shadow at rest
    float _depth = 0;
};

/// Fades its object in, each time that it is shown, while it slides and grows into place.
class Appear final : public Component {
public:
    /// For an object that fills its parent.
    Vec2 fromOffset{0};
    float fromScale = 1;

    void OnEnable() override;
};

/// Spreads and fades its object once, each time that it is shown.
class Ripple final : public Component {
public:
    float seconds = 0.25f;
    float toScale = 1.8f;

    void OnEnable() override;
};

/// Turns its object about the screen's normal, clockwise.
class Spin final : public Component {
public:
    float degreesPerSecond = 360;

    void OnFrame() override;
};

/// Lets its object swell and shrink, to draw the eye.
class Pulse final : public Component {
public:
    float amount = 0.06f;
    float period = 1.4f;

    void OnFrame() override;
    void OnDisable() override;
};

} // namespace KorvelithGo::kit
