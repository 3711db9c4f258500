// Keeps its object circling the player's figure: a drag turns it, and a pinch brings it nearer and lower.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace maps {

/// What the camera follows.
class IPositionController {
public:
    virtual ~IPositionController() = default;
    virtual bool IsActive() const = 0;
    virtual engine::Vec3 GetCurrentPosition() const = 0;
};

/// In world units. The distance is along the ground; height and offset go from their least to their most with it.
struct OrbitSettings {
    float distance = 120; ///< at the start
    float heightMinLimit = 33, heightMaxLimit = 148;
    float distanceMin = 68, distanceMax = 190;
    float offsetMin = 18, offsetMax = 40; ///< how far above the target it looks
};

class OrbitCamera final : public engine::Component {
public:
    explicit OrbitCamera(const OrbitSettings& settings = {});

    /// Until the target is destroyed.
    template <std::derived_from<IPositionController> Target>
    void Follow(Target& target) {
        _targetLife = target;
        _target = &target;
    }

    /// Applies this frame's drag and pinch, and takes the orbit's pose. Runs by itself late in every frame, while the
    /// orbit is enabled, `mayUpdate` agrees and the target is active.
    void UpdateOrbit();
    /// The pose that the orbit wants now, also while it is switched off.
    engine::Vec3 CurrentPosition() const;
    engine::Quat CurrentRotation() const;

    /// Degrees clockwise from north in which it looks.
    float Heading() const { return _heading; }
    void SetHeading(float degrees);
    float Distance() const { return _distance; }
    void SetDistance(float distance);

    void OnLateFrame() override;

    bool orbitEnabled = true;
    /// Empty means always.
    engine::Callback<bool()> mayUpdate;

private:
    enum class Gesture { None, Pressed, Turning, Pinching };

    bool HasTarget() const { return _targetLife && _target->IsActive(); }
    engine::Vec3 TargetPosition() const;
    /// From the target.
    engine::Vec3 Eye() const;
    /// From 0 at the nearest to 1 at the farthest.
    float Remoteness() const;
    void ReadGesture();
    void Press(engine::Vec2 position);
    void Drag(engine::Vec2 position, engine::Vec2 delta);
    void Pinch(float spread);

    OrbitSettings _settings;
    engine::Ref<const engine::Tracked> _targetLife;
    const IPositionController* _target = nullptr; // valid while _targetLife is

    float _heading = 0, _turnSpeed = 0; // degrees, and degrees a second
    float _distance = 0, _wantedDistance = 0;
    Gesture _gesture = Gesture::None;
    engine::Vec2 _pressedAt{0};
    float _turnSign = 1;
    float _spread = 0; // pixels between two fingers
    int64_t _lastFrame = -1;
};

} // namespace maps
