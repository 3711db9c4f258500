// A simple solid, known by its signed distance; Clay blends these.
#pragma once

#include "tools/art/Basics.h"

namespace art {

class Form {
public:
    static Form Ball(Vec3 center, float radius);
    static Form Egg(Vec3 center, Vec3 radii, Quat rotation = {});
    /// Two balls and the cone between them.
    static Form Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius);
    static Form Box(Vec3 center, Vec3 size, float rounding, Quat rotation = {});
    /// A torus about its own y axis.
    static Form Ring(Vec3 center, float radius, float thickness, Quat rotation = {});

    /// Negative inside.
    float Distance(Vec3 point) const;
    /// Never more than the true distance, which Distance() may be for a flat egg.
    float LeastDistance(Vec3 point) const;
    Bounds Extent() const;

private:
    enum class Kind { Egg, Limb, Box, Ring };

    Form(Kind kind, Vec3 center, Quat rotation, Vec3 size, float radius);

    Kind _kind;
    Vec3 _center;
    glm::mat3 _toLocal;
    /// An egg's radii; a limb's first radius, length and last radius; a box's inner half size; a ring's radius.
    Vec3 _size;
    float _radius; ///< a box's rounding, a ring's thickness
};

} // namespace art
