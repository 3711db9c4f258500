/*
 * Reads the pointer each frame and sends a tap on the first frame of a press, then a single long
 * tap if the finger rests for long enough. Both go through Fire, which turns the screen position
 * into ground coordinates. Two small components that pose their own objects stand at the end.
 */
#include "game/world/MapClickListener.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/world/CameraEx.h"
#include "map/Coordinates.h"
#include "state/EventBus.h"

namespace KorvelithGo {

namespace {

constexpr float stillWithin = 1; // pixels a frame

void Fire(Observer<maps::Coordinates>& event, Vec2 position) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    if (const auto ground = CameraEx::RaycastScreenOnGround(*camera, position))
        event.Dispatch(maps::Coordinates::Of(*ground));
}

} // namespace

void MapClickListener::OnFrame() {
    const Touch& pointer = Input::Pointer();
    if (pointer.wentDown) {
        _down = true;
        _lastPosition = pointer.position;
        _lastDownTime = Time::Real();
    }
    if (pointer.wentUp) {
        _down = _eventFired = _tapSingle = false;
    } else if (_down) {
        // Movement is measured from the previous frame, so a drift below 1 pixel a frame still
        // counts as rest, while a jump of 5 pixels starts the wait again.
        if (glm::distance(pointer.position, _lastPosition) > stillWithin) _lastDownTime = Time::Real();
        _lastPosition = pointer.position;
        if (!std::exchange(_tapSingle, true)) OnMapTap();
    }
    if (_down && !_eventFired && Time::Real() - _lastDownTime >= LongTapDuration) {
        _eventFired = true;
        OnMapLongTap();
    }
}

void MapClickListener::OnMapTap() const {
    Fire(EventBus::MAP_TAP, _lastPosition);
}

void MapClickListener::OnMapLongTap() const {
    Fire(EventBus::MAP_LONG_TAP, _lastPosition);
}

void LookAtComponent::OnFrame() {
    if (!lookTarget) return;
    const Vec3 toward = lookTarget->Pose().Position() - Pose().Position();
    // An object standing on its target has no direction to face, so it keeps its rotation.
    if (glm::length(toward) > 1e-5f) Pose().SetRotation(LookRotation(toward));
}

void MoveOnGroundMarker::OnStart() {
    if (!MoveOnGround) return;
    const Vec3 position = Pose().Position();
    Pose().SetPosition({position.x, 0, position.y});
}

} // namespace KorvelithGo
