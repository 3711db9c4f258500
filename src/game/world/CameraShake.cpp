/*
 * Runs a shake as a routine that turns the object a little towards a random rotation each frame,
 * and restores the starting one at the end. One shake runs at a time, since a second would take a
 * shaken rotation for the rest.
 */
#include "game/world/CameraShake.h"

#include "engine/math/Random.h"

namespace KorvelithGo {

namespace {

/// Uniform inside the unit ball.
Vec3 InsideUnitSphere() {
    Random& random = Random::Shared();
    for (;;) {
        const Vec3 point(2 * random.Value() - 1, 2 * random.Value() - 1, 2 * random.Value() - 1);
        // About half the cube's points lie in the ball.
        if (glm::dot(point, point) <= 1) return point;
    }
}

} // namespace

void CameraShake::ShakeCamera(float duration) {
    if (_isRunning) return;
    StartRoutine(Shake(duration <= 0 ? shakeDuration : duration));
}

Routine CameraShake::Shake(float duration) {
    _isRunning = true;
    const Quat rest = Pose().LocalRotation();
    const Vec3 restAngles = ToEuler(rest);
    for (float left = duration; left > 0.01f; left -= Time::Delta()) {
        const Quat wanted = FromEuler(restAngles + InsideUnitSphere() * shakeAmount);
        Pose().SetLocalRotation(Slerp(Pose().LocalRotation(), wanted, Time::Delta()));
        co_await NextFrame();
    }
    Pose().SetLocalRotation(rest);
    _isRunning = false;
}

} // namespace KorvelithGo
