// The base of the map objects that the camera flies to when tapped: wild creatures and chests.
#pragma once

#include "engine/input/PointerEvents.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class ZoomInData : public Component, public PressHandler {
public:
    static constexpr float flyTime = 1.5f; ///< seconds

    /// The camera's path: a curve from where it is, bent through the figure, to `end`.
    static Vec3 FlightPoint(Vec3 start, Vec3 figure, Vec3 end, float t);
    /// The unit ground direction from the figure to `target`; zero when they stand together.
    static Vec3 GroundDirection(Vec3 figure, Vec3 target);

    /// Flies the camera and turns the object to the figure. The orbit camera stays off; the caller turns it on.
    Routine ZoomIn(Vec3 lookAt, Vec3 endCamPos);

protected:
    /// An object that goes in flight gives the camera back: the pick ends, and the orbit returns.
    void EndInterruptedFlight();
};

} // namespace KorvelithGo
