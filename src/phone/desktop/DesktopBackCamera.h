// A back camera whose picture is a drawn panorama, a park beside a street, seen through a window that follows the
// desktop gyroscope. The permission is asked on a sheet, and the answer is kept as a phone keeps it.
#pragma once

#include "phone/BackCamera.h"

#include <optional>
#include <vector>

namespace phone {

class DesktopBackCamera : public BackCamera {
public:
    /// The lens's view from top to bottom, in degrees.
    static constexpr float fieldOfView = 56;

    bool present = true;
    /// The player's answer: granted, refused for good, or not asked yet. Kept in the settings.
    std::optional<bool> permission;
    /// Each time the game asked whether it may use the camera.
    int asked = 0;

    bool HasCameraPermission(std::function<void(bool granted)> onAnswer) override;
    std::shared_ptr<CameraPicture> Open(engine::Vec2i size) override;
    /// Forgets the answer, so that the next question is asked again.
    void ForgetPermission();

    /// Whether a picture opened here is playing now.
    bool IsFilming() const;

private:
    std::optional<bool> Stored() const;
    void Answer(bool granted);

    std::vector<std::weak_ptr<CameraPicture>> _opened;
    /// Everyone who asked while the question was on the screen: one answer serves them all.
    std::vector<std::function<void(bool)>> _waiting;
};

/// The panorama: 360 degrees across, seamless at its two ends, with the horizon in the middle. `part` is in texture
/// coordinates, and may reach beyond either end, where the panorama goes on round.
engine::Picture DrawPanorama(engine::Vec2i size, engine::Rect part = {{0, 0}, {1, 1}});

} // namespace phone
