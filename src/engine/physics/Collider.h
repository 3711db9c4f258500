// Shapes for rays and contacts. Each follows its object's pose and scale, and belongs to the nearest body above it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

/// The fields of a collider may be changed at any time.
class Collider : public Component {
public:
    Vec3 center{0};
    /// Found by rays, and touched by nothing.
    bool rayOnly = false;
    float bounciness = 0;
    float friction = 0.6f;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

/// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
};

} // namespace engine
