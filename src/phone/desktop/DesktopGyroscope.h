// A gyroscope that the player turns with the mouse: a drag with the right button held turns the phone sideways and
// tilts it up or down, far enough to hold it top down. A driver sets the attitude directly.
#pragma once

#include "phone/Gyroscope.h"

namespace phone {

class DesktopGyroscope : public Gyroscope {
public:
    /// A right-drag across the width of the phone turns it by 130 degrees.
    static constexpr float degreesPerPixel = 0.12f;
    /// A phone held to look at something in front of one points its camera a little down.
    static constexpr float heldPitch = 15;

    bool present = true;
    /// Clockwise from above, in [0, 360).
    float yaw = 0;
    /// How far the back camera looks down: 0 held upright, 90 lying on its back, 180 top down; from −90 to 180.
    float pitch = heldPitch;

    /// By a drag of screen pixels, y up: to the right turns right, upwards raises the camera's view.
    void Turn(engine::Vec2 pixels);
    void Set(float newYaw, float newPitch);

    bool IsPresent() const override { return present; }
    std::vector<float> RotationAngles() const override;
    engine::Vec3 Gravity() const override;
};

} // namespace phone
