// The way into the camera's flights for everything on the map. While one runs the orbit is off; a flight that is cut
// short, because the camera's screen was hidden or the flight was replaced, turns the orbit back on.
#pragma once

#include "util/Prelude.h"

namespace maps {
class OrbitCamera;
}

namespace KorvelithGo {

class ZoomToComponent;

class CameraControl final : public Component {
public:
    /// The main camera's; null while there is none.
    static CameraControl* Main();

    /// Stays zoomed, with the orbit off, until ExitZoom.
    void ZoomTo(Ref<GameObject> building, Vec3 offset);
    /// The same, for a routine to wait on. It ends when the camera has arrived, or the flight was cut short.
    Routine ZoomingTo(Ref<GameObject> building, Vec3 offset, float seconds);
    /// Back to the orbit's pose; the orbit then takes over again.
    void ExitZoom();
    /// Flies over the building and back; then `onReady`, also when the flight is cut short.
    void ShowBuilding(Ref<GameObject> building, Action onReady);

    void SetOrbit(bool enabled);

    Ref<maps::OrbitCamera> goOrbit;
    Ref<ZoomToComponent> zoomTo;

private:
    Routine Zoom(Ref<GameObject> building, Vec3 offset, float seconds);
    Routine Exit();
    Routine FlyOver(Ref<GameObject> building, Action onReady);

    RoutineHandle _flight;
};

} // namespace KorvelithGo
