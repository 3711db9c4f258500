/*
 * Runs the sight ring: UpdateSight starts the shrink clock and takes over the radius settings,
 * GetQuality turns elapsed real time into a phase, and OnFrame scales the inner ring by that
 * phase. Setup calls UpdateSight itself, then hangs the ring on the creature. OnFrame hides both
 * rings unless Dragging is set and Attacking is not.
 */
#include "game/catching/SightComponent.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/catching/CatchRules.h"
#include "protocol/messages/FCatchingConfig.h"

namespace KorvelithGo {

void SightComponent::Setup(GameObject& creature, const FCatchingConfig& catching, std::optional<ItemType> ballType) {
    auto* placeholder = creature.FindInChildren<SightPlaceholder>(Search::IncludeInactive);
    UpdateSight(catching, ballType);
    Pose().SetLocalScale(catching.sightRadiusMax * 0.55f * catching.scale);
    _copyPosTransform = placeholder ? &placeholder->Object() : &creature;
    Object().SetParent(&creature);
    Pose().SetLocalPosition(Vec3(0));
}

void SightComponent::UpdateSight(const FCatchingConfig& catching, std::optional<ItemType> ballType) {
    _startTimeSeconds = Time::Real();
    _minInnerRadius = catching.sightRadiusMin;
    _decreaseTimeSeconds = catching.sightRadiusDecreaseTimeSeconds;
    if (!ballType) return;
    const auto chance = catching.catchChances.find(*ballType);
    // A ball with no entry counts as chance 0.
    const SightTone tone = GetSightTone(chance == catching.catchChances.end() ? 0 : chance->second);
    if (innerRenderer) innerRenderer->OwnMaterial().SetColor("_TintColor", tone.color);
    catchDifficulty = tone.label;
}

void SightComponent::SetPause(bool pause) {
    _pause = pause;
    // Holds the phase at the moment of the pause; resuming clears it to 0, while the shrink clock
    // runs on throughout.
    QualityOnPause = pause ? GetQuality() : 0;
}

float SightComponent::GetQuality() const {
    return SightPhase(Time::Real(), _startTimeSeconds, _decreaseTimeSeconds);
}

void SightComponent::OnFrame() {
    const bool visible = Dragging && !Attacking;
    if (outer) outer->SetActive(visible);
    if (inner) inner->SetActive(visible);
    if (!visible) return;
    if (_copyPosTransform) Pose().SetPosition(_copyPosTransform->Pose().Position());
    if (Camera* camera = Camera::Main()) {
        // Faces the camera: its +z points away from the viewer, as a billboard's does.
        const Vec3 away = Pose().Position() - camera->Pose().Position();
        Pose().LookAt(Pose().Position() + away, camera->Pose().Up());
    }
    // With a minimum of 0.1, phase 0 gives scale 1, phase 0.5 gives 0.55 and phase 1 gives 0.1.
    if (!_pause && inner) inner->Pose().SetLocalScale(1 - (1 - _minInnerRadius) * GetQuality());
}

} // namespace KorvelithGo
