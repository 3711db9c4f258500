// What a component implements in order to hear the pointer on its interface element or collider.
//
// An event goes to the nearest object, from the one hit upwards, with a live handler of its kind, and there reaches
// every such handler. A press that has become a drag is no click.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    Vec2 position{0}; ///< in screen pixels, like the next two
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Ref<GameObject> pressed; ///< what the press hit
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger is lifted, or as soon as the press turns into a drag of another object.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// At the press, before anyone knows whether it will be a drag. It reaches the handlers of every ancestor.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

} // namespace engine
