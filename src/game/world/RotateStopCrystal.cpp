/*
 * Turns drags on a stop's crystal into a decaying spin that triggers the panel's pick.
 * InitRotation takes the starting angle from the model, drags then change _currentAngle, and a
 * release stores the spin in _swipedDelta. OnPhysicsStep uses that up, while OnLateFrame writes
 * the angle and the glow to the crystal.
 */
#include "game/world/RotateStopCrystal.h"

#include "engine/render/Camera.h"
#include "game/world/ActivePointPanel.h"
#include "game/world/StopAnimController.h"

#include <cmath>
#include <numbers>

namespace KorvelithGo {

std::optional<float> RotateStopCrystal::SpinOf(float degrees) {
    if (std::abs(degrees) <= startAngle) return std::nullopt;
    return std::clamp(2 * degrees, -90.0f, 90.0f);
}

float RotateStopCrystal::Boosted(float step, float velocity) {
    if (std::abs(velocity) <= MMinVelocity) return step;
    // The faster the spin, the smaller the push: a step of 90 gains 30.25, and one of 360 only 1,
    // before the cap.
    const float boost = 40 - 39 * std::min(std::abs(step) / 360, 1.0f);
    // A swipe against the spin does not brake it.
    if (velocity > 0 && step > 0) return std::min(step + boost, 360.0f);
    if (velocity < 0 && step < 0) return std::max(step - boost, -360.0f);
    return step;
}

float RotateStopCrystal::Decay(float& step) {
    // A step of 90 turns the crystal by 72 and drops to 88.56, so each call leaves 98.4% of it.
    const float turn = step * 0.8f;
    step -= 0.02f * turn;
    return turn;
}

float RotateStopCrystal::GlowOf(std::optional<float> step, double secondsSinceInit) {
    if (step) return std::abs(*step) / 180;
    // At rest the glow swings between 0 and 0.125 over 4 s; the added 3 starts it at 0, the low
    // point of the sine.
    const double phase = std::fmod(secondsSinceInit + 3, 4.0);
    return float((std::sin(phase * 2 * std::numbers::pi * 0.25) + 1) * 0.0625);
}

void RotateStopCrystal::OnEnable() {
    if (activePointPanel) InitRotation(activePointPanel->buildingObj.Get());
}

GameObject* RotateStopCrystal::GetRotationObject() const {
    return activePointPanel ? activePointPanel->GetCrystalMesh() : nullptr;
}

void RotateStopCrystal::InitRotation(GameObject* stop) {
    if (!stop) return;
    auto* looks = stop->FindInChildren<StopAnimController>(Search::IncludeInactive);
    if (!looks || !looks->crystal) return;
    Transform& crystal = looks->crystal->Pose();
    if (Camera* camera = Camera::Main()) crystal.LookAt(camera->Pose().Position());
    // The second fmod brings negative angles into range: -30 becomes 330.
    _currentAngle = std::fmod(std::fmod(crystal.Euler().y, 360.0f) + 360.0f, 360.0f);
    crystal.SetEuler({0, _currentAngle, 0});
}

void RotateStopCrystal::Reset() {
    _swipedDelta.reset();
    _giftsGiven = false;
    _startAccellPosition = 0;
    _swipeAccellStartTime = 0;
}

void RotateStopCrystal::OnBeginDrag(const PointerEvent& event) {
    if (IsSpinning()) {
        _startAccellPosition = event.position.x;
        _swipeAccellStartTime = Time::Real();
    } else {
        _giftsGiven = false;
        _startAngle = _currentAngle;
    }
}

void RotateStopCrystal::OnDrag(const PointerEvent& event) {
    if (!IsSpinning() && std::abs(event.delta.x) > std::abs(event.delta.y))
        _currentAngle -= event.delta.x * GetOrbitSpeed();
}

void RotateStopCrystal::OnEndDrag(const PointerEvent& event) {
    if (IsSpinning()) {
        const double seconds = Time::Real() - _swipeAccellStartTime;
        // Start minus end makes a leftward swipe positive, the same sign OnDrag gives to a
        // leftward drag.
        const float velocity = seconds > 0 ? float((_startAccellPosition - event.position.x) / seconds) : 0;
        _swipedDelta = Boosted(*_swipedDelta, velocity);
        return;
    }
    _swipedDelta = SpinOf(_currentAngle - _startAngle);
}

void RotateStopCrystal::OnPhysicsStep() {
    if (!_swipedDelta) return;
    const float turn = Decay(*_swipedDelta);
    if (!_giftsGiven) {
        // The flag lets OnPick run on the first step of a spin only.
        _giftsGiven = true;
        if (activePointPanel) activePointPanel->OnPick();
    }
    // Decay takes off a share each time and so only creeps towards 0; below 1 degree the spin ends
    // here, and the turn already taken still counts.
    if (std::abs(*_swipedDelta) < 1) Reset();
    _currentAngle += turn;
}

void RotateStopCrystal::OnLateFrame() {
    GameObject* crystal = GetRotationObject();
    if (!crystal) return;
    crystal->Pose().SetEuler({0, _currentAngle, 0});
    if (auto* glow = crystal->FindInChildren<GemGlowController>(Search::IncludeInactive))
        glow->value = GlowOf(_swipedDelta, Time::Real() - glow->initTime);
}

} // namespace KorvelithGo
