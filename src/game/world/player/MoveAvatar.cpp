/*
 * Passes fixes from the location feed to the walk logic and, each frame, writes the logic's
 * position, facing and animation speed to the scene. The logic keeps all the movement state; this
 * component holds just the current figure and its animator, which UpdateAvatarFigure swaps when
 * the look changes.
 */
#include "game/world/player/MoveAvatar.h"

#include "engine/animation/Animator.h"
#include "game/world/LocationManager.h"
#include "protocol/messages/FConfig.h"
#include "shell/GameContext.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

void MoveAvatar::OnCreate() {
    LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr;
    ReadSettings();
    if (!locations) return;
    // Bound, so that the feed, which lasts for the process, forgets a figure that the session reset destroyed.
    locations->onOriginSet.AddListener(Bind(this, &MoveAvatar::OnOriginSet));
    locations->onLocationChanged.AddListener(Bind(this, &MoveAvatar::OnLocationChanged));
    // The feed may have had its origin and a fix before this figure existed, so both are replayed
    // here. The origin goes first, as it places the figure without a walk.
    if (locations->startLocation) moveAvatarLogic.OnOriginSet(*locations->startLocation);
    if (locations->currentLocation) moveAvatarLogic.setLocation(*locations->currentLocation);
    gyroInitialized = false; // the desktop phone has no gyroscope
}

void MoveAvatar::OnDestroy() {
    if (LocationManager* locations = GameContext::i ? GameContext::i->locationManager.Get() : nullptr) {
        locations->onOriginSet.RemoveListener(Bind(this, &MoveAvatar::OnOriginSet));
        locations->onLocationChanged.RemoveListener(Bind(this, &MoveAvatar::OnLocationChanged));
    }
}

void MoveAvatar::ReadSettings() {
    // The configuration must be loaded before the component is created, since it is dereferenced
    // without a check.
    const FConfig& config = *UserProfile::config;
    MoveAvatarLogic::Settings& settings = moveAvatarLogic.settings;
    settings.maxDistanceRun = config.avatarMoveMaxDistanceRun;
    settings.runSpeed = config.avatarMoveRunSpeed;
    settings.returnToRealPositionTimeout = config.avatarMoveReturnToRealPositionTimeout;
    settings.returnToRealPositionDuration = config.avatarMoveReturnToRealPositionDuration;
    settings.extrapolationMaxRunawayDistance = config.avatarMoveExtrapolationMaxRunawayDistance;
}

void MoveAvatar::OnOriginSet(const maps::Coordinates& fix) {
    moveAvatarLogic.OnOriginSet(fix);
}

void MoveAvatar::OnLocationChanged(const maps::Coordinates& fix) {
    moveAvatarLogic.setLocation(fix);
}

Quat MoveAvatar::gyroPosition() {
    return Quat(1, 0, 0, 0);
}

void MoveAvatar::OnFrame() {
    ReadSettings(); // a new configuration can arrive at any update
    // The heading goes in before the update, because an idle figure turns towards it, and the pose
    // is written last so that it shows this frame's result.
    moveAvatarLogic.setGyroPosition(gyroPosition());
    moveAvatarLogic.Update(float(Time::Delta()));
    UpdateFigurePrams();
}

void MoveAvatar::UpdateFigurePrams() {
    // The whole avatar moves, but the rotation goes to the figure alone, so the ring and the burst
    // don't turn with it.
    Pose().SetPosition(moveAvatarLogic.getAvatarPosition());
    if (_avatarFigure) _avatarFigure->Pose().SetRotation(moveAvatarLogic.getFigureRotation());
    SetAnimation(moveAvatarLogic.getAnimationSpeed());
}

void MoveAvatar::SetAnimation(float speed) {
    if (_animator && _animator->IsActive()) _animator->SetBlend(speed);
}

// Null keeps the present figure. Passing the same figure again leaves its facing alone and looks
// up its animator afresh.
void MoveAvatar::UpdateAvatarFigure(GameObject* newFigure) {
    if (!newFigure) return;
    if (_avatarFigure && _avatarFigure.Get() != newFigure) {
        newFigure->Pose().SetRotation(_avatarFigure->Pose().Rotation());
        _avatarFigure->SetActive(false);
    }
    newFigure->SetActive(true);
    _avatarFigure = newFigure;
    _animator = newFigure->FindInChildren<Animator>(Search::IncludeInactive);
}

} // namespace KorvelithGo
