/*
 * Keeps yaw and pitch in range and derives the rotation angles and the gravity vector from them.
 */
#include "phone/desktop/DesktopGyroscope.h"

#include <cmath>

namespace phone {

void DesktopGyroscope::Turn(engine::Vec2 pixels) {
    Set(yaw + pixels.x * degreesPerPixel, pitch - pixels.y * degreesPerPixel);
}

void DesktopGyroscope::Set(float newYaw, float newPitch) {
    // fmod keeps the sign, so -30 becomes 330 in the next line. An infinite yaw leaves NaN, which
    // the negated test below turns into 0.
    yaw = std::fmod(newYaw, 360.f);
    if (yaw < 0) yaw += 360;
    if (!(yaw < 360)) yaw = 0; // a tiny negative rounds up to 360
    pitch = std::isfinite(newPitch) ? std::clamp(newPitch, -90.f, 180.f) : 0;
}

std::vector<float> DesktopGyroscope::RotationAngles() const {
    if (!present) return {};
    return {-pitch, 90 - yaw, -90};
}

engine::Vec3 DesktopGyroscope::Gravity() const {
    if (!present) return engine::Vec3(0);
    const float radians = glm::radians(pitch);
    // Of length 1: a pitch of 0 gives (0, -1, 0), and 90 gives (0, 0, -1).
    return {0, -std::cos(radians), -std::sin(radians)};
}

} // namespace phone
