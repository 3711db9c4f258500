/*
 * Two independent behaviours: one recomputes a texture's tiling whenever the object's world scale
 * changes, the other answers collisions with a rotation, either as a timed routine or as a single
 * step.
 */
#include "game/world/Decorations.h"

#include "engine/render/MeshRenderer.h"

namespace KorvelithGo {

void object_uv_reapeter_by_scale::OnStart() {
    Apply();
}

void object_uv_reapeter_by_scale::OnFrame() {
    const Vec3 difference = Pose().WorldScale() - prevScale;
    // The squared length is compared, so the limit is a change of about 0.00001; smaller noise
    // does not touch the material.
    if (glm::dot(difference, difference) >= 9.99999944e-11f) Apply();
}

void object_uv_reapeter_by_scale::Apply() {
    const Vec3 worldScale = Pose().WorldScale();
    // An object 6 high with `scale` 2 repeats the texture 3 times along its height.
    if (auto* renderer = Object().TryGet<MeshRenderer>())
        renderer->OwnMaterial().SetTextureTiling("_MainTex", {1, worldScale.y / scale});
    prevScale = worldScale;
}

void AnimatePrefab::OnCollision(const Collision&) {
    if (continousRotation) {
        const Vec3 angles = Pose().LocalEuler();
        Pose().Rotate({angles.x, speed * Time::Delta(), angles.z});
    } else if (!isAnimating) {
        StartRoutine(Turn());
    }
}

Routine AnimatePrefab::Turn() {
    // Holds off further bumps until the turn ends, so two routines never fight over the angle.
    isAnimating = true;
    const double started = Time::Real();
    for (double elapsed = 0; elapsed < 1; elapsed = Time::Real() - started) {
        const Vec3 angles = Pose().LocalEuler();
        Pose().SetLocalEuler({angles.x, float(std::min(elapsed, 1.0)) * 360, angles.z});
        co_await WaitForEndOfFrame();
    }
    // The loop ends once a second has passed, usually short of a full 360, so the angle is set to
    // 0 outright.
    const Vec3 angles = Pose().LocalEuler();
    Pose().SetLocalEuler({angles.x, 0, angles.z});
    isAnimating = false;
}

} // namespace KorvelithGo
