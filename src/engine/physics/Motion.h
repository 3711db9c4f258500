// Where the simulation has a body, and the part of its movement that we work out ourselves.
#pragma once

#include "engine/physics/RigidBody.h"

namespace engine {

/// Gravity and drag are not left to Bullet: it caps drag at 1, and its steps end a throw well below the parabola.
class Motion {
public:
    static constexpr float leastBounceSpeed = 1;

    explicit Motion(RigidBody& body);

    /// Null once it is disabled or destroyed.
    RigidBody* Body() const { return _body && _body->IsLive() ? _body.Get() : nullptr; }
    Vec3 Position() const { return _position; }
    Quat Rotation() const { return _rotation; }

    bool IsAtRest(Vec3 gravity) const;
    /// Takes over a pose that the game has given the object.
    void Adopt();

    void BeginStep();
    /// What would carry the body along the chord of its path in that time.
    Vec3 MeanVelocity(float seconds, Vec3 gravity) const;
    /// Before and after Bullet has moved the body for that time.
    void Launch(float seconds, Vec3 gravity, bool touching);
    void Land(Vec3 position, Quat rotation);
    void EndStep();

    /// Shows a continuous body at that share of its last step.
    void Glide(float share);

private:
    Vec3 Acceleration(Vec3 gravity) const;
    Vec3 Unfrozen(Vec3 vector) const;
    bool WasMovedByGame() const;
    void Show(Vec3 position, Quat rotation);

    Ref<RigidBody> _body;
    Vec3 _position, _lastPosition, _shownPosition;
    Quat _rotation, _lastRotation, _shownRotation;
    Vec3 _owedVelocity{0}; // the share of the acceleration that comes after the move
};

} // namespace engine
