/*
 * Flies the main camera along a curve to a tapped object while that object turns to face the
 * player's figure. ZoomIn is a coroutine that moves both a little each frame, with
 * GameContext::CameraMoving set for the whole flight. EndInterruptedFlight undoes its shared state
 * when the flight cannot finish.
 */
#include "game/world/ZoomInData.h"

#include "engine/render/Camera.h"
#include "game/world/CameraControl.h"
#include "game/world/WorldContext.h"
#include "map/OrbitCamera.h"
#include "shell/GameContext.h"

namespace KorvelithGo {

// A quadratic curve with the figure as its control point. At t = 0.5 the result is a quarter
// start, half figure and a quarter end, so the figure pulls the path towards itself without being
// a stop on it.
Vec3 ZoomInData::FlightPoint(Vec3 start, Vec3 figure, Vec3 end, float t) {
    t = Clamp01(t);
    return glm::mix(glm::mix(start, figure, t), glm::mix(figure, end, t), t);
}

Vec3 ZoomInData::GroundDirection(Vec3 figure, Vec3 target) {
    const Vec3 ground(target.x - figure.x, 0, target.z - figure.z);
    const float length = glm::length(ground);
    return length <= 1e-5f ? Vec3(0) : ground / length;
}

Routine ZoomInData::ZoomIn(Vec3 lookAt, Vec3 endCamPos) {
    GameContext::CameraMoving = true;
    Camera* camera = Camera::Main();
    WorldContext* world = WorldContext::i ? WorldContext::i.Get() : nullptr;
    const Vec3 figure = world && world->avatar ? world->avatar->Pose().Position() : Pose().Position();
    const Quat from = Pose().Rotation();
    // LookAt serves to work out the final rotation, at the object's own height so that it does not
    // tilt. The old rotation is then put back for the turn to start from.
    Pose().LookAt({figure.x, Pose().Position().y, figure.z});
    const Quat facing = Pose().Rotation();
    Pose().SetRotation(from);
    if (world && world->goOrbit) world->goOrbit->orbitEnabled = false;
    const Vec3 start = camera ? camera->Pose().Position() : endCamPos;
    const double started = Time::Real();
    for (double elapsed = 0; elapsed <= flyTime; elapsed = Time::Real() - started) {
        const float t = float(elapsed / flyTime);
        Pose().SetRotation(Slerp(from, facing, t));
        if (camera) {
            camera->Pose().SetPosition(FlightPoint(start, figure, endCamPos, t));
            camera->Pose().LookAt(lookAt);
        }
        co_await WaitForEndOfFrame();
    }
    // The last frame of the loop usually falls short of t = 1, so the exact end pose is set here.
    if (camera) {
        camera->Pose().SetPosition(endCamPos);
        camera->Pose().LookAt(lookAt);
    }
    GameContext::CameraMoving = false;
}

// ZoomIn clears CameraMoving in its last statement, which a flight cut short never reaches.
void ZoomInData::EndInterruptedFlight() {
    GameContext::CameraMoving = false;
    if (WorldContext::i && WorldContext::i->goOrbit) WorldContext::i->goOrbit->orbitEnabled = true;
    if (CameraControl* camera = CameraControl::Main()) camera->ExitZoom();
}

} // namespace KorvelithGo
