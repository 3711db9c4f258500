// A bare closed surface on its way from a distance field to a mesh: traced finely, cut into regions, then reduced.
#pragma once

#include "tools/art/Mesh.h"

#include <functional>
#include <vector>

namespace art {

/// A signed distance, negative inside.
using Field = std::function<float(Vec3)>;

struct Surface {
    struct Face {
        Triangle corners;
        int region = 0;
        Vec3 normal{0}; ///< as traced; it keeps a face from being folded over later
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;
};

/// Given a ball, the field as it is inside that ball, or nothing when the surface does not pass through it.
using LocalField = std::function<Field(Vec3 center, float radius)>;

Surface Trace(const LocalField& fieldNear, const Bounds& bounds, float cellSize);
/// Splits the faces along the edge of `area`, and gives those inside it to `region`.
void Cut(Surface& surface, const Field& area, int region);
/// Collapses the edges that matter least to the shape and to the borders between regions. Leaves unused points.
void Simplify(Surface& surface, int faceBudget);

} // namespace art
