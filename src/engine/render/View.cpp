/*
 * Freezes a camera's pose, matrices, fog and light for drawing, and derives six planes against
 * which boxes are tested.
 */
#include "engine/render/View.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t viewsMade = 0;

} // namespace

View::View(const Camera& camera)
    : eye(camera.Pose().Position()), rotation(camera.Pose().Rotation()), right(rotation * axis::right),
      up(rotation * axis::up), forward(rotation * axis::forward), worldToView(camera.WorldToView()),
      worldToClip(camera.Projection() * worldToView), fog(camera.fog), lighting(camera.lighting), serial(++viewsMade) {
    // A point is inside when -w <= x <= w in clip space, so row 3 plus or minus row 0 bounds it at
    // the sides.
    const Mat4 rows = glm::transpose(worldToClip);
    _planes = {rows[3] + rows[0],
               rows[3] - rows[0],
               rows[3] + rows[1],
               rows[3] - rows[1],
               Vec4(forward, DepthOf(Vec3(0)) - camera.nearPlane),
               Vec4(-forward, camera.farPlane - DepthOf(Vec3(0)))};
}

bool View::MaySee(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    // Tests the corner farthest along each plane's normal: a centre 1 behind with a reach of 2
    // gives 1, which passes.
    return !bounds.IsEmpty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

} // namespace engine
