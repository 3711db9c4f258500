/*
 * Runs the power-up show as one coroutine on the real clock. StartPowerUp begins it when the panel
 * has a sight point; ShowEnhance then fades the listed objects out, turns the creature, and fades
 * them in again. SetAlpha and SetEmitting apply each phase to the interface and the particles.
 */
#include "game/collection/powerup/EnhanceCreatureController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/collection/details/CreatureDetailsPanel.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "shell/GameObjectEx.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

bool EnhanceCreatureController::isActive() const {
    return enhanceFx && enhanceFx->IsActive();
}

void EnhanceCreatureController::StartPowerUp() {
    // ShowEnhance looks up the sight point again, because the coroutine reads the position for
    // itself when it places the effect.
    if (panel && panel->SightPoint()) SmartCoroutine::Start(this, ShowEnhance());
}

void EnhanceCreatureController::SetAlpha(float alpha) {
    for (const Ref<GameObject>& each : hiddable)
        if (each) GameObjectEx::SetAlpha(*each, alpha);
}

void EnhanceCreatureController::SetEmitting(bool emitting) {
    for (ParticleSystem* system : enhanceFx->FindAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        system->SetEmitting(emitting);
        if (emitting) system->Play();
    }
}

Routine EnhanceCreatureController::ShowEnhance() {
    CreatureDetailsPanel& shown = Object().Get<CreatureDetailsPanel>();
    shown.EnableInteractablesAndSwiping(false);
    if (GameObject* sight = shown.SightPoint()) enhanceFx->Pose().SetPosition(sight->Pose().Position());
    enhanceFx->SetActive(true);
    // Comes after SetActive, so the systems are told to play on an active object.
    SetEmitting(true);
    if (enhanceAnim) enhanceAnim->SetTrigger("PoWerUp");

    double start = Time::Real();
    for (double elapsed = 0; elapsed <= interfaceFadeTime; elapsed = Time::Real() - start) {
        SetAlpha(1 - float(elapsed / interfaceFadeTime));
        co_await NextFrame();
    }
    // The loop ends once elapsed passes the fade time, so its last step may stop short of zero;
    // this lands on it exactly. With 5 seconds, alpha is 0.5 at 2.5.
    SetAlpha(0);
    shown.OnCreatureClick();

    start = Time::Real();
    for (double elapsed = 0; elapsed < creatureRotationTime; elapsed = Time::Real() - start) {
        // Derived from elapsed time, not added up per frame, so the speed doesn't depend on the
        // frame rate: 2.5 of 10 seconds gives 90 degrees.
        if (rotateComp) rotateComp->additionalAngle = float(elapsed * 360 / creatureRotationTime);
        co_await NextFrame();
    }

    start = Time::Real();
    for (double elapsed = 0; elapsed <= interfaceFadeTime; elapsed = Time::Real() - start) {
        SetAlpha(float(elapsed / interfaceFadeTime));
        co_await NextFrame();
    }
    SetAlpha(1);
    SetEmitting(false);
    // The effect stays active for two seconds after emission stops, so particles already in flight
    // aren't cut off at once.
    co_await WaitForSeconds(2);

    enhanceFx->SetActive(false);
    shown.UpdateStatsImpl(shown.GetCurrentCreature(), true);
}

} // namespace KorvelithGo
