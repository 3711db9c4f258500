// Base of what the player can press. It has no looks of its own: a view follows `onStateChanged`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"

namespace engine {

/// One that is not interactable still takes the press, so that nothing beneath it does; a disabled one lets it pass.
class Control : public Component, public PressHandler {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { Change(_interactable, interactable); }
    bool IsPressed() const { return _pressed; }

    /// Anything that its looks may depend on has changed.
    Event<> onStateChanged;

    void OnPointerDown(const PointerEvent&) override { Change(_pressed, _interactable); }
    void OnPointerUp(const PointerEvent&) override { Change(_pressed, false); }
    void OnDisable() override { Change(_pressed, false); }

protected:
    /// Tells whether it was a change.
    template <class T>
    bool Change(T& field, T value) {
        if (std::exchange(field, value) == value) return false;
        onStateChanged.Invoke();
        return true;
    }

private:
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace engine
