// What one camera sees in one frame.
#pragma once

#include "engine/render/Camera.h"

#include <array>

namespace engine {

struct View {
    explicit View(const Camera& camera);

    /// False only for a box that is wholly out of sight.
    bool MaySee(const Bounds& bounds) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }

    Vec3 eye;
    Quat rotation;
    Vec3 right, up, forward;
    Mat4 worldToView, worldToClip;
    Fog fog;
    Lighting lighting;
    uint64_t serial; ///< differs for each view that is made

private:
    std::array<Vec4, 6> _planes; // facing inward
};

} // namespace engine
