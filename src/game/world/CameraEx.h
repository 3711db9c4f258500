// The camera's ray test against the ground, which is the plane at height 0.
#pragma once

#include "engine/math/Geometry.h"
#include "util/Prelude.h"

#include <optional>

namespace engine {
class Camera;
}

namespace KorvelithGo::CameraEx {

/// Nothing while the pointer is over the interface, or an element of it is selected.
std::optional<Vec3> RaycastScreenOnGround(const Camera& camera, Vec2 screenPoint);
/// Also behind the ray's origin; a ray along the ground gives its origin.
Vec3 RaycastRayOnGround(const Ray& ray);
/// Shakes the camera for `duration` seconds, when it can be shaken.
void ShakeCamera(const Camera& camera, float duration);

} // namespace KorvelithGo::CameraEx
