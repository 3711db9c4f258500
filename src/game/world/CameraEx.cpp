/*
 * Turns a screen point into a point on the ground through the camera's ray, unless the interface
 * holds the pointer, and passes shake requests to the shake component of the camera's object.
 */
#include "game/world/CameraEx.h"

#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "game/world/CameraShake.h"

#include <cmath>
#include <limits>

namespace KorvelithGo::CameraEx {

std::optional<Vec3> RaycastScreenOnGround(const Camera& camera, Vec2 screenPoint) {
    const PointerRouter& router = PointerRouter::Get();
    if (router.Selected() || router.IsPointerOverInterface()) return std::nullopt;
    return RaycastRayOnGround(camera.ScreenRay(screenPoint));
}

Vec3 RaycastRayOnGround(const Ray& ray) {
    const float d = glm::dot(axis::up, ray.direction);
    if (std::abs(d) < std::max(std::abs(d) * 1e-6f, 8 * std::numeric_limits<float>::min())) return ray.origin;
    // From height 10 with a direction of -0.5 upwards, the distance is 20.
    return ray.At(-glm::dot(axis::up, ray.origin) / d);
}

void ShakeCamera(const Camera& camera, float duration) {
    if (auto* shake = camera.Object().TryGet<CameraShake>()) shake->ShakeCamera(duration);
}

} // namespace KorvelithGo::CameraEx
