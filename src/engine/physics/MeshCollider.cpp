/*
 * Keeps a mesh's finite triangles unscaled, and hands them out with the current scale.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <glm/gtx/component_wise.hpp>

namespace engine {

void MeshCollider::SetMesh(const MeshData& mesh) {
    std::vector<Vec3> corners;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // A bad index throws here, before any member has changed, so the former mesh stays.
        const auto corner = [&](size_t offset) { return mesh.positions.at(mesh.indices[i + offset]); };
        if (IsFinite(corner(0) + corner(1) + corner(2)))
            corners.insert(corners.end(), {corner(0), corner(1), corner(2)});
    }
    _reach = 0;
    for (const Vec3& corner : corners)
        _reach = std::max(_reach, glm::length(corner));
    // A new list each time, so shapes handed out earlier keep theirs.
    _corners = std::make_shared<const std::vector<Vec3>>(std::move(corners));
}

ColliderShape MeshCollider::WorldShape() const {
    const Vec3 scale = Pose().WorldScale();
    // The largest scale may overstate the reach, but never understates it.
    return {ColliderShape::Kind::Triangles, scale, _reach * glm::compMax(glm::abs(scale)), _corners};
}

} // namespace engine
