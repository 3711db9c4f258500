// Moves its object by velocity, gravity and contacts, with the colliders on it and below it as its form.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

/// The fields may be changed at any time, and so may the object's pose. Vectors are in world space.
class RigidBody : public Component {
public:
    /// Acts throughout the next physics step, whatever the mass.
    void AddAcceleration(Vec3 acceleration) { _acceleration += acceleration; }
    /// Changes the angular velocity at once, up to the cap.
    void AddSpin(Vec3 change);

    void OnEnable() override;
    void OnDisable() override;

    Vec3 velocity{0};
    Vec3 angularVelocity{0}; ///< radians a second
    float maxAngularSpeed = 50;
    bool useGravity = true;
    /// Rates of decay: after a second, e^-drag of the speed is left.
    float drag = 0, angularDrag = 0.05f;
    glm::bvec3 frozenAxes{false};
    bool frozenRotation = false;
    /// For a thrown ball: it passes through nothing however fast it is, and is shown gliding between the steps.
    bool continuous = false;

private:
    friend class Motion;

    Vec3 _acceleration{0};
};

} // namespace engine
