// The phone's back camera and the permission to use it.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "phone/Phone.h"

#include <functional>
#include <memory>

namespace phone {

/// A live picture of the camera, drawn into one texture.
class CameraPicture {
public:
    virtual ~CameraPicture() = default;

    virtual const engine::TexturePtr& Texture() const = 0;
    /// The picture's own size in pixels, which may differ from the texture's.
    virtual engine::Vec2i Size() const = 0;
    /// The part of the texture that the lens sees now, in texture coordinates.
    virtual engine::Rect View() const = 0;
    /// Degrees by which the picture must be turned clockwise to stand upright.
    virtual int RotationAngle() const { return 0; }
    virtual bool IsVerticallyMirrored() const { return false; }

    /// Told each frame how many times larger than the screen the picture is shown, about its middle. A camera with
    /// more detail than its texture holds may give what is shown that detail, in a texture and view of their own.
    virtual void ShowMagnified(float times) { (void)times; }

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

class BackCamera : public Facility {
public:
    /// True when the permission is already held. Otherwise the phone asks the player, and `onAnswer` is called once,
    /// perhaps on another thread: true when it was granted, false when it was refused for good.
    virtual bool HasCameraPermission(std::function<void(bool granted)> onAnswer) = 0;
    /// The first camera that does not face the player, at about this size; null when there is none or no permission.
    virtual std::shared_ptr<CameraPicture> Open(engine::Vec2i size) = 0;
};

} // namespace phone
