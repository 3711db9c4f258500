/*
 * Registers live colliders with Physics and works out their world shapes afresh from pose and
 * scale at each call, so a changed field needs no notice.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <glm/gtx/component_wise.hpp>

namespace engine {

Vec3 Collider::WorldCenter() const {
    return Pose().PointToWorld(center);
}

void Collider::OnEnable() {
    Physics::Get().Add(*this);
}

void Collider::OnDisable() {
    Physics::Get().Remove(*this);
}

void Collider::OnParentChanged() {
    if (IsLive()) Physics::Get().Regroup();
}

ColliderShape SphereCollider::WorldShape() const {
    // A sphere cannot be stretched, so the largest scale counts for all axes.
    const float scaled = radius * glm::compMax(glm::abs(Pose().WorldScale()));
    return {ColliderShape::Kind::Sphere, Vec3(scaled), scaled};
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Pose().WorldScale());
    const float across = radius * std::max(scale.x, scale.z);
    // Never below the radius: height 0.5 with radius 0.5 becomes a sphere.
    const float up = std::max(height / 2 * scale.y, across);
    // Without a radius the reach is 0, which IsSound refuses.
    return {ColliderShape::Kind::Capsule, {across, up, across}, across > 0 ? up : 0};
}

ColliderShape BoxCollider::WorldShape() const {
    const Vec3 half = glm::abs(size * Pose().WorldScale()) / 2.f;
    return {ColliderShape::Kind::Box, half, glm::length(half)};
}

} // namespace engine
