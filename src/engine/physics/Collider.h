// Shapes for rays and contacts. Each follows its object's pose and scale, and belongs to the nearest body above it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

/// The fields of a collider may be changed at any time.
class Collider : public Component {
public:
    Vec3 WorldCenter() const;
    /// At the size that it has in the world now, around its centre and along its object's axes.
    virtual ColliderShape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Vec3 center{0};
    /// Found by rays, and touched by nothing.
    bool rayOnly = false;
    /// From 0 to 1. Of two that meet, the higher bounciness and the mean friction count.
    float bounciness = 0;
    float friction = 0.6f;
};

class SphereCollider : public Collider {
public:
    ColliderShape WorldShape() const override;

    float radius = 0.5f;
};

/// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    ColliderShape WorldShape() const override;

    float radius = 0.5f;
    float height = 2;
};

class BoxCollider : public Collider {
public:
    ColliderShape WorldShape() const override;

    Vec3 size{1};
};

} // namespace engine
