// The form and size of a collider, as a plain value.
#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <vector>

namespace engine {

struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box, Triangles };

    Kind kind = Kind::Sphere;
    /// Half of what it spans along each axis; for triangles, the scale of their corners.
    Vec3 size{0};
    /// Of a sphere around the centre that holds all of it.
    float reach = 0;
    /// Three a triangle.
    std::shared_ptr<const std::vector<Vec3>> corners;
};

} // namespace engine
