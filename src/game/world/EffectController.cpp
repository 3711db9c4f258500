/*
 * Map taps arrive through the event bus and leave a short-lived marker. The vision wave is a
 * chain: ShowActiveEffects starts it when the remaining time has grown, and ShowSuperVisionEffect
 * then schedules itself again until no time is left. GroundPulse animates the object it sits on
 * from its own clock.
 */
#include "game/world/EffectController.h"

#include "engine/render/MeshRenderer.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void EffectController::OnStart() {
    EventBus::MAP_TAP.Subscribe(Bind(this, &EffectController::OnMapTap));
}

void EffectController::OnMapTap(const maps::Coordinates& coords) {
    if (!MapTapPrefab) return;
    GameObject& marker = MapTapPrefab.Instantiate();
    GameObjectEx::SetParent(marker, &Object());
    marker.Pose().SetPosition(coords.convertCoordinateToVector());
    marker.DestroyAfter(tapShownFor);
}

void EffectController::ShowActiveEffects() {
    if (!UserProfile::avaUpdate) return;
    const int64_t left = UserProfile::avaUpdate->superVisionLeftTime;
    // The remaining time normally falls from one state to the next, so a rise means a new or
    // longer vision. After 40, a value of 35 does nothing, while 90 restarts the waves.
    if (left > lastSuperVisionLeftTime) {
        SoundManager::PlaySound(SoundResources::magic_touch);
        // Without this the old chain would go on beside the new one and the waves would double.
        SmartCoroutine::StopGlobal(_scheduledSupervisionCoroutine);
        ShowSuperVisionEffect();
    }
    lastSuperVisionLeftTime = left;
}

void EffectController::ShowSuperVisionEffect() {
    // This is where the chain ends: once the time is used up, nothing schedules the next wave.
    if (!UserProfile::avaUpdate || UserProfile::avaUpdate->superVisionLeftTime <= 0 || !UserProfile::config) return;
    // A missing centre skips this wave only; the next one is still scheduled.
    if (const Ptr<GeoCoords>& centre = UserProfile::avaUpdate->superVisionCenter)
        ShowScoutEffect(centre->toGroundLevel(), float(UserProfile::config->superVisionRadius));
    _scheduledSupervisionCoroutine = SmartCoroutine::DelayedExecuteGlobal(
        Bind(this, &EffectController::ShowSuperVisionEffect), UserProfile::config->superVisionEffectInterval);
}

void EffectController::ShowScoutEffect(const maps::Coordinates& coords, float scoutRadius) {
    if (!radarEffectPrefab) return;
    GameObject& wave = radarEffectPrefab.Instantiate();
    wave.Pose().SetPosition(coords.convertCoordinateToVector());
    wave.Pose().SetLocalScale(Vec3(4 * scoutRadius));
    // Parented last, keeping the world pose, so the parent's own scale does not alter the size set
    // above.
    wave.SetParent(&Object(), Keep::WorldPose);
    wave.DestroyAfter(scoutShownFor);
}

void GroundPulse::OnStart() {
    _scale = Pose().LocalScale();
    _born = Time::Real();
    // Applies the starting size at once, so the object is not first drawn at full scale.
    OnFrame();
}

void GroundPulse::OnFrame() {
    const float t = Clamp01(float((Time::Real() - _born) / seconds));
    // Fast at first, then slowing: halfway through, `grown` is 0.75, the scale 0.8 of the full one
    // and the opacity 0.5.
    const float grown = 1 - (1 - t) * (1 - t);
    Pose().SetLocalScale(_scale * (0.2f + 0.8f * grown));
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>())
        if (renderer->SharedMaterial()) renderer->OwnMaterial().SetColor("_Color", colors::white.WithAlpha(1 - t));
}

} // namespace KorvelithGo
