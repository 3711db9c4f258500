// The phone's attitude, as its gyroscope and accelerometer report it.
#pragma once

#include "engine/math/Math.h"
#include "phone/Phone.h"

#include <vector>

namespace phone {

class Gyroscope : public Facility {
public:
    /// Its sensors run while the application does; whoever asks reads the attitude of that moment.
    virtual bool IsPresent() const = 0;
    /// The sensor object's rotation angles, in degrees: (−pitch, 90 − yaw, roll − 90) of the phone's back camera, so
    /// that Euler angles of (−a[0], 90 − a[1], a[2] + 90) turn a camera as the phone is turned. Empty without a
    /// gyroscope.
    virtual std::vector<float> RotationAngles() const = 0;
    /// Gravity in the phone's own frame, of length 1: x to the screen's right, y along its long side towards its top,
    /// z out of the screen. (0, −1, 0) held upright, (0, 1, 0) upside down.
    virtual engine::Vec3 Gravity() const = 0;
};

} // namespace phone
