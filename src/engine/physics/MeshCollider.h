// A collider of triangles, for areas on the ground. It is hit from both sides, and belongs to no body.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct MeshData;

class MeshCollider : public Collider {
public:
    /// Copies the triangles. Throws when an index does not fit the positions.
    void SetMesh(const MeshData& mesh);

    ColliderShape WorldShape() const override;

private:
    std::shared_ptr<const std::vector<Vec3>> _corners;
    float _reach = 0;
};

} // namespace engine
