#include "map/OrbitCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace maps {

using namespace engine;

namespace {

constexpr float degreesAcrossScreen = 170;
constexpr float fastestCoast = 360; // degrees a second

/// The share of the way that a value covers in this frame, when it closes in on its goal at `rate` a second.
float Easing(float rate) {
    return 1 - std::exp(-rate * Time::Delta());
}

} // namespace

OrbitCamera::OrbitCamera(const OrbitSettings& settings) : _settings(settings) {
    SetDistance(settings.distance);
}

void OrbitCamera::SetHeading(float degrees) {
    _heading = Repeat(degrees, 360);
}

void OrbitCamera::SetDistance(float distance) {
    _distance = _wantedDistance = Clamp(distance, _settings.distanceMin, _settings.distanceMax);
}

float OrbitCamera::Remoteness() const {
    return InverseLerp(_settings.distanceMin, _settings.distanceMax, _distance);
}

Vec3 OrbitCamera::TargetPosition() const {
    return HasTarget() ? _target->GetCurrentPosition() : Vec3(0);
}

Vec3 OrbitCamera::Eye() const {
    const float height = Lerp(_settings.heightMinLimit, _settings.heightMaxLimit, Remoteness());
    return AngleAxis(_heading, axis::up) * Vec3(0, height, -_distance);
}

Vec3 OrbitCamera::CurrentPosition() const {
    return TargetPosition() + Eye();
}

Quat OrbitCamera::CurrentRotation() const {
    return LookRotation(axis::up * Lerp(_settings.offsetMin, _settings.offsetMax, Remoteness()) - Eye());
}

void OrbitCamera::OnLateFrame() {
    if (orbitEnabled && HasTarget() && (!mayUpdate || mayUpdate())) UpdateOrbit();
}

void OrbitCamera::UpdateOrbit() {
    const int64_t framesPassed = Time::FrameCount() - std::exchange(_lastFrame, Time::FrameCount());
    if (framesPassed > 1) { // it was held up: what the fingers did meanwhile was meant for something else
        _gesture = Gesture::None;
        _turnSpeed = 0;
    }
    if (framesPassed > 0) {
        ReadGesture();
        _distance = Lerp(_distance, _wantedDistance, Easing(12));
    }
    Pose().SetPosition(CurrentPosition());
    Pose().SetRotation(CurrentRotation());
}

void OrbitCamera::ReadGesture() {
    const Touch &first = Input::GetTouch(0), &second = Input::GetTouch(1);
    if (first.wentDown) Press(first.position);
    if (!first.held) _gesture = Gesture::None;

    if (_gesture == Gesture::None) {
        SetHeading(_heading + _turnSpeed * Time::Delta());
        _turnSpeed = Lerp(_turnSpeed, 0.0f, Easing(6));
    } else if (second.held) {
        Pinch(glm::distance(first.position, second.position));
    } else if (_gesture == Gesture::Pinching) {
        Press(first.position);
    } else {
        Drag(first.position, first.delta);
    }
}

void OrbitCamera::Press(Vec2 position) {
    const PointerRouter& router = PointerRouter::Get();
    _gesture = router.IsEnabled() && !router.IsPointerOverInterface() ? Gesture::Pressed : Gesture::None;
    _pressedAt = position;
    _turnSpeed = 0;
    // The ground follows the finger like a turntable, so its near and far sides turn opposite ways.
    const Camera* camera = Object().TryGet<Camera>();
    _turnSign = camera && position.y > camera->WorldToScreen(TargetPosition()).y ? -1 : 1;
}

void OrbitCamera::Drag(Vec2 position, Vec2 delta) {
    if (glm::distance(position, _pressedAt) > PointerRouter::dragThreshold) _gesture = Gesture::Turning;
    if (_gesture != Gesture::Turning || Time::Delta() <= 0) return;
    const float turn = _turnSign * delta.x / Screen::Width() * degreesAcrossScreen;
    SetHeading(_heading + turn);
    _turnSpeed = Lerp(_turnSpeed, Clamp(turn / Time::Delta(), -fastestCoast, fastestCoast), Easing(25));
}

void OrbitCamera::Pinch(float spread) {
    spread = std::max(spread, 1.0f);
    if (_gesture == Gesture::Pinching)
        _wantedDistance = Clamp(_wantedDistance * _spread / spread, _settings.distanceMin, _settings.distanceMax);
    _gesture = Gesture::Pinching;
    _spread = spread;
    _turnSpeed = 0;
}

} // namespace maps
