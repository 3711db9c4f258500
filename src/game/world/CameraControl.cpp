#include "game/world/CameraControl.h"

#include "engine/render/Camera.h"
#include "game/world/ZoomToComponent.h"
#include "map/OrbitCamera.h"
#include "shell/GameContext.h"

namespace KorvelithGo {

namespace {

/// Turns the orbit back on when a flight ends, unless it ended well at a place where the orbit stays off.
struct OrbitBack {
    Ref<CameraControl> control;
    bool staysOff = false;

    ~OrbitBack() {
        if (control && !staysOff) control->SetOrbit(true);
    }
};

} // namespace

CameraControl* CameraControl::Main() {
    Camera* camera = Camera::Main();
    return camera ? camera->Object().TryGet<CameraControl>() : nullptr;
}

void CameraControl::SetOrbit(bool enabled) {
    if (goOrbit) goOrbit->orbitEnabled = enabled;
}

void CameraControl::ZoomTo(Ref<GameObject> building, Vec3 offset) {
    _flight.Stop();
    _flight = StartRoutine(Zoom(std::move(building), offset, ZoomToComponent::ZoomTime));
}

Routine CameraControl::ZoomingTo(Ref<GameObject> building, Vec3 offset, float seconds) {
    _flight.Stop();
    _flight = StartRoutine(Zoom(std::move(building), offset, seconds));
    const RoutineHandle flight = _flight;
    if (flight) co_await flight;
}

Routine CameraControl::Zoom(Ref<GameObject> building, Vec3 offset, float seconds) {
    OrbitBack back{this};
    SetOrbit(false);
    co_await zoomTo->StartZoomTo(std::move(building), offset, seconds);
    back.staysOff = true;
}

void CameraControl::ExitZoom() {
    _flight.Stop();
    _flight = StartRoutine(Exit());
}

Routine CameraControl::Exit() {
    const OrbitBack back{this};
    if (goOrbit)
        co_await zoomTo->MoveCameraTo(goOrbit->CurrentPosition(), goOrbit->CurrentRotation(),
                                      ZoomToComponent::ZoomTime);
    SetOrbit(true);
}

void CameraControl::ShowBuilding(Ref<GameObject> building, Action onReady) {
    _flight.Stop();
    _flight = StartRoutine(FlyOver(std::move(building), std::move(onReady)));
}

Routine CameraControl::FlyOver(Ref<GameObject> building, Action onReady) {
    // Also when the flight is cut short, by another or by the camera's end: whoever waits gets its input back.
    struct Landing {
        Action onReady;
        ~Landing() {
            if (onReady) onReady();
        }
    } landing{std::move(onReady)};
    const OrbitBack back{this};
    SetOrbit(false);
    co_await zoomTo->ShowBuilding(std::move(building), ZoomToComponent::ZoomTime);
}

} // namespace KorvelithGo
