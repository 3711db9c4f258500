// Finds what lies under the pointer and sends it the events of PointerEvents.h.
#pragma once

#include "engine/core/Callback.h"
#include "engine/input/PointerEvents.h"

#include <vector>

namespace engine {

class PointerRouter final : public Tracked {
public:
    /// How far, in screen pixels, a press moves before it is a drag.
    static constexpr float dragThreshold = 20;

    /// Null for nothing.
    using HitTest = Callback<GameObject*(Vec2 screenPoint)>;
    /// The objects under a point, topmost first.
    using HitList = Callback<std::vector<GameObject*>(Vec2 screenPoint)>;

    /// The scene's one.
    static PointerRouter& Get();

    /// The canvases and the physics world plug themselves in. The interface blocks the world.
    void SetInterface(HitList hits) { _interface = std::move(hits); }
    void SetWorld(HitTest hit) { _world = std::move(hit); }

    std::vector<GameObject*> InterfaceHits(Vec2 screenPoint) const { return _interface(screenPoint); }
    GameObject* Hit(Vec2 screenPoint) const;
    bool IsPointerOverInterface() const;

    /// The interface element that took the last press, while it is active; null after a press on anything else.
    GameObject* Selected() const;
    void Select(GameObject* object);

    /// While it is off no events are sent; a gesture under way ends, without a click.
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }

    /// Sends a click to the handlers on `object`, as a tap would.
    static void Click(GameObject& object);
    /// The object that would hear a press, or a drag, that starts on `hit`.
    static GameObject* PressReceiver(GameObject* hit);
    static GameObject* DragReceiver(GameObject* hit);
    /// Sends one event of a drag to the live handlers of an object, and of each of its ancestors if asked.
    using DragHook = void (DragHandler::*)(const PointerEvent&);
    static void Send(GameObject& object, DragHook hook, const PointerEvent& event);
    static void SendToAncestors(GameObject& object, DragHook hook, const PointerEvent& event);

private:
    friend class InputState;

    void Route();
    void Press();
    void Move();
    void Release(bool mayClick);

    HitList _interface;
    HitTest _world;
    PointerEvent _event;
    Ref<GameObject> _pressReceiver, _dragReceiver, _selected;
    bool _enabled = true;
    bool _held = false;
    bool _dragging = false;
};

} // namespace engine
