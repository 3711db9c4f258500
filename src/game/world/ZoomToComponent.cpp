/*
 * Moves the camera between poses over real time. StartZoomTo and ShowBuilding save the current
 * pose, then let MoveCameraTo do the moving, and ExitZoom returns to the saved pose. There is one
 * saved pose, so a new flight overwrites the last one.
 */
#include "game/world/ZoomToComponent.h"

#include "shell/GameContext.h"

namespace KorvelithGo {

namespace {

constexpr float overBuildingHeight = 300;
constexpr double overBuildingPause = 1.5; // seconds

/// Clears CameraMoving however the flight ends.
struct MovingFlag {
    MovingFlag() { GameContext::CameraMoving = true; }
    ~MovingFlag() { GameContext::CameraMoving = false; }
};

} // namespace

std::pair<Vec3, Quat> ZoomToComponent::ZoomGoal(Vec3 camera, Vec3 target, Vec3 offset) {
    Vec3 direction(camera.x - target.x, 0, camera.z - target.z);
    // A camera straight above the target has no ground direction, and normalizing a zero vector
    // would give NaN; zero puts the goal right above the target instead.
    direction = glm::length(direction) <= 1e-5f ? Vec3(0) : glm::normalize(direction);
    // With the target at the origin, the camera at (0, 50, 100) and the offset (0, 5, 10), the
    // goal is (0, 5, 10), looking level at (0, 5, 0).
    const Vec3 goal = target + direction * offset.z + axis::up * offset.y;
    return {goal, LookRotation(target + axis::up * offset.y - goal)};
}

Routine ZoomToComponent::StartZoomTo(Ref<GameObject> targetObject, Vec3 offset, float zoomTime) {
    if (!targetObject) co_return;
    const MovingFlag moving;
    _originalPosition = Pose().Position();
    _originalRotation = Pose().Rotation();
    const auto [goal, rotation] = ZoomGoal(Pose().Position(), targetObject->Pose().Position(), offset);
    co_await MoveCameraTo(goal, rotation, zoomTime);
}

Routine ZoomToComponent::ShowBuilding(Ref<GameObject> target, float) {
    if (!target) co_return;
    const MovingFlag moving;
    _originalPosition = Pose().Position();
    _originalRotation = Pose().Rotation();
    const Vec3 over = target->Pose().Position() + axis::up * overBuildingHeight;
    // The view points straight down, parallel to the usual up axis, so forward is given as the up
    // direction to keep the rotation defined.
    co_await MoveCameraTo(over, LookRotation(target->Pose().Position() - over, axis::forward), ZoomTime);
    co_await WaitForSeconds(overBuildingPause);
    co_await ExitZoom(ZoomTime);
}

Routine ZoomToComponent::ExitZoom(float zoomTime) {
    co_await MoveCameraTo(_originalPosition, _originalRotation, zoomTime);
}

Routine ZoomToComponent::MoveCameraTo(Vec3 targetPos, Quat targetRotation, float zoomTime) {
    const double start = Time::Real();
    const Vec3 fromPosition = Pose().Position();
    const Quat fromRotation = Pose().Rotation();
    // A zoomTime of zero skips the loop, and with it the division, and the camera jumps to the
    // goal.
    for (double elapsed = 0; elapsed < zoomTime; elapsed = Time::Real() - start) {
        const float t = float(elapsed / zoomTime);
        Pose().SetPosition(Lerp(fromPosition, targetPos, t));
        Pose().SetRotation(Slerp(fromRotation, targetRotation, t));
        co_await WaitForEndOfFrame();
    }
    Pose().SetPosition(targetPos);
    Pose().SetRotation(targetRotation);
}

} // namespace KorvelithGo
