/*
 * Enters and leaves Physics with its object's life, and caps added spin.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"

namespace engine {

void RigidBody::AddSpin(Vec3 change) {
    if (IsFinite(change)) angularVelocity = MoveTowards(Vec3(0), angularVelocity + change, maxAngularSpeed);
}

void RigidBody::OnEnable() {
    Physics::Get().Add(*this);
}

void RigidBody::OnDisable() {
    // Otherwise an acceleration not yet used would act after the body is enabled again.
    _acceleration = Vec3(0);
    Physics::Get().Remove(*this);
}

} // namespace engine
