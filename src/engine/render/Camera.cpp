/*
 * Turns points between world, viewport and screen, and gives the matrices for drawing. The
 * conversions and the projection all rest on Spread, so picking agrees with what is drawn. Enabled
 * cameras stand in the renderer's list, which Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Camera* Camera::Main() {
    const Renderer* renderer = Scene::Exists() ? Scene::Current().FindService<Renderer>() : nullptr;
    if (!renderer) return nullptr;
    const std::vector<Camera*>& cameras = renderer->Cameras();
    // From the back, since OnEnable appends to the list.
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(),
                                   [](const Camera* camera) { return camera->Object().Tag() == "MainCamera"; });
    return last == cameras.rend() ? nullptr : *last;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(ViewSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(ViewSize(), 1));
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = glm::conjugate(Pose().Rotation()) * (world - Pose().Position());
    // In the camera's own plane there is nothing to divide by, so the middle stands in.
    if (seen.z == 0) return {0.5f, 0.5f, 0};
    // At 90 degrees and depth 2, a point 1 above the axis lands at 1 / (1 * 2) * 0.5 + 0.5 = 0.75.
    return {Vec2(seen) / (Spread() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    return Pose().Position() + Pose().Rotation() * (Vec3((Vec2(viewport) * 2.0f - 1.0f) * Spread(), 1) * viewport.z);
}

Ray Camera::ScreenRay(Vec2 screen) const {
    return {Pose().Position(), Pose().Rotation() * Normalized(Vec3((screen / ViewSize() * 2.0f - 1.0f) * Spread(), 1))};
}

Vec2 Camera::ViewSize() const {
    return target ? Vec2(target->Size()) : Screen::Size();
}

Mat4 Camera::WorldToView() const {
    // The inverse of a rotation is its conjugate; the translation applies first.
    return glm::translate(glm::mat4_cast(glm::conjugate(Pose().Rotation())), -Pose().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 half = Spread() * nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::Spread() const {
    const Vec2 size = ViewSize();
    // Clamped because the tangent runs off at 180 degrees, and a field of 0 leaves no view.
    return Vec2(size.x / size.y, 1) * std::tan(glm::radians(Clamp(fieldOfView, 0.1f, 179)) / 2);
}

void Camera::OnEnable() {
    Renderer::Current()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Current()._cameras, this);
}

} // namespace engine
