#include "engine/input/PointerRouter.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

template <class Handler>
Handler* AsLive(Component* component) {
    return component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
GameObject* NearestReceiver(GameObject* object) {
    while (object && std::ranges::none_of(object->GetAll<Component>(), AsLive<Handler>))
        object = object->Parent();
    return object;
}

/// Those that are live now all hear it, even if the first of them hides the object.
template <class Handler>
void Deliver(GameObject& object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    std::vector<Handler*> handlers;
    for (Component* component : object.GetAll<Component>())
        if (Handler* handler = AsLive<Handler>(component)) handlers.push_back(handler);
    for (Handler* handler : handlers)
        Guarded([&] { (handler->*hook)(event); });
}

} // namespace

PointerRouter& PointerRouter::Get() {
    return Scene::Current().Service<PointerRouter>();
}

GameObject* PointerRouter::Hit(Vec2 screenPoint) const {
    const std::vector<GameObject*> hits = InterfaceHits(screenPoint);
    return hits.empty() ? _world(screenPoint) : hits.front();
}

bool PointerRouter::IsPointerOverInterface() const {
    return !InterfaceHits(Input::Pointer().position).empty();
}

GameObject* PointerRouter::Selected() const {
    return _selected && _selected->IsActive() ? _selected.Get() : nullptr;
}

void PointerRouter::Select(GameObject* object) {
    _selected = object;
}

void PointerRouter::Click(GameObject& object) {
    const Vec2 position = Input::Pointer().position;
    Deliver(object, &PressHandler::OnPointerClick,
            {.position = position, .pressPosition = position, .pressed = object});
}

GameObject* PointerRouter::PressReceiver(GameObject* hit) {
    return NearestReceiver<PressHandler>(hit);
}

GameObject* PointerRouter::DragReceiver(GameObject* hit) {
    return NearestReceiver<DragHandler>(hit);
}

void PointerRouter::Send(GameObject& object, DragHook hook, const PointerEvent& event) {
    Deliver(object, hook, event);
}

void PointerRouter::SendToAncestors(GameObject& object, DragHook hook, const PointerEvent& event) {
    for (GameObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        Deliver(*ancestor, hook, event);
}

void PointerRouter::Route() {
    const Touch& pointer = Input::Pointer();
    _event.position = pointer.position;
    _event.delta = pointer.delta;

    // A second finger makes it a pinch, which is no business of what the first one lies on.
    if (!_enabled || Input::GetTouch(1).held) {
        if (_held) Release(false);
        return;
    }
    if (pointer.wentDown) Press();
    if (_held && pointer.delta != Vec2(0)) Move();
    if (_held && pointer.wentUp) Release(!_dragging);
}

void PointerRouter::Press() {
    const std::vector<GameObject*> interface = InterfaceHits(_event.position);
    GameObject* const hit = interface.empty() ? _world(_event.position) : interface.front();
    _held = true;
    _event.pressPosition = _event.position;
    _event.pressed = hit;
    _pressReceiver = PressReceiver(hit);
    _dragReceiver = DragReceiver(hit);
    _selected = interface.empty() ? nullptr : _pressReceiver;

    if (_pressReceiver) Deliver(*_pressReceiver, &PressHandler::OnPointerDown, _event);
    if (_dragReceiver) {
        Send(*_dragReceiver, &DragHandler::OnPotentialDrag, _event);
        SendToAncestors(*_dragReceiver, &DragHandler::OnPotentialDrag, _event);
    }
}

void PointerRouter::Move() {
    if (!_dragging) {
        if (glm::distance(_event.position, _event.pressPosition) < dragThreshold) return;
        _dragging = true;
        // The first events carry all the way so far, so that what is dragged stays under the finger.
        _event.delta = _event.position - _event.pressPosition;
        if (_pressReceiver && _dragReceiver && _pressReceiver != _dragReceiver)
            Deliver(*std::exchange(_pressReceiver, nullptr), &PressHandler::OnPointerUp, _event);
        if (_dragReceiver) Send(*_dragReceiver, &DragHandler::OnBeginDrag, _event);
    }
    if (_dragReceiver) Send(*_dragReceiver, &DragHandler::OnDrag, _event);
}

void PointerRouter::Release(bool mayClick) {
    _held = false;
    if (GameObject* receiver = std::exchange(_pressReceiver, nullptr).Get()) {
        const bool click = mayClick && PressReceiver(Hit(_event.position)) == receiver;
        Deliver(*receiver, &PressHandler::OnPointerUp, _event);
        if (click) Deliver(*receiver, &PressHandler::OnPointerClick, _event);
    }
    if (std::exchange(_dragging, false) && _dragReceiver) Send(*_dragReceiver, &DragHandler::OnEndDrag, _event);
}

} // namespace engine
