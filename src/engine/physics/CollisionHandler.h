// What a component implements in order to hear of contacts.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;

struct Collision {
    Ref<Collider> own;
    Ref<Collider> other; ///< its object is the very child that was struck
    Vec3 point{0};
    Vec3 normal{0}; ///< away from the other
};

/// Both sides hear of a contact: the live handlers on the collider's object, and those on its body's.
class CollisionHandler {
public:
    /// When two colliders begin to touch. The bodies stand at the contact and have not bounced yet, so a handler that
    /// stops one keeps it there.
    virtual void OnCollision(const Collision& collision) = 0;

protected:
    ~CollisionHandler() = default;
};

} // namespace engine
