// The mouse and the keyboard as a phone's fingers and keys, and the window's comings and goings as its own.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "phone/desktop/WheelPinch.h"

#include <set>

union SDL_Event;

namespace phone {

/// A service of the scene. It reads the window's events in Phase::Devices, and does nothing while there is no window.
class DesktopInput final : public engine::Tracked {
public:
    static DesktopInput& Get();
    DesktopInput();

    /// From W A S D and the arrows: x to the right and y ahead, of length 1 or 0. Zero while a text is being typed.
    engine::Vec2 Walk() const;
    /// Shift is held.
    bool IsRunning() const;
    /// How far the mouse has moved in this frame with its right button held, in screen pixels.
    engine::Vec2 RightDrag() const { return _rightDrag; }

private:
    void Poll();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleButton(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void MoveMouse(int x, int y);
    void TurnWheel(float notches);
    void FollowTextEntry();

    std::set<int> _heldKeys; // by their place on the keyboard, so that walking suits every layout
    WheelPinch _pinch;
    engine::Vec2 _mouse{0}, _rightDrag{0};
    bool _leftHeld = false, _rightHeld = false;
    bool _hasPaused = false;
};

} // namespace phone
