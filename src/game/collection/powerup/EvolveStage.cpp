/*
 * Plays an evolution from one creature to the next on a fixed timeline. Play is the coroutine that
 * drives it: on each frame it reads the real time since the start, sets scale and flash from the
 * pure functions Throb and FlashAlpha, and fires the moments that have come due. SetCreature,
 * Trigger and SetEmitting carry those moments out on the model and the named particle systems.
 */
#include "game/collection/powerup/EvolveStage.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "protocol/messages/FUserCreature.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/CreatureWrapper.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

// Two straight ramps that meet at 1 on changeAt. With the change at 8.4, alpha is 0.5 at 8.15 on
// the way up and 0.5 again at 9.15 on the way down; before 7.9 and after 9.9 it is 0.
float EvolveTimeline::FlashAlpha(double time) {
    constexpr double rise = 0.5, fall = 1.5;
    if (time < changeAt - rise || time > changeAt + fall) return 0;
    if (time <= changeAt) return float((time - (changeAt - rise)) / rise);
    return float(1 - (time - changeAt) / fall);
}

// Gives an offset to add to a scale of 1, within 0.08 either way. The swing grows with the share
// of the gathering that has passed: halfway, at 5.4 seconds, it reaches at most 0.04. It starts
// from 0 and is 0 again from changeAt, so the new form stands at its plain size.
float EvolveTimeline::Throb(double time) {
    if (time < gatherAt || time >= changeAt) return 0;
    const double share = (time - gatherAt) / (changeAt - gatherAt);
    const double frequency = 1 + 5 * share; // beats a second
    return float(0.08 * share * std::sin(2 * 3.14159265358979 * frequency * (time - gatherAt)));
}

void EvolveStage::SetCreature(const FUserCreature& creature) {
    // Raised to the middle of the tall stage, above the caption.
    constexpr float lift = 0.45f;
    monsterContainer->Pose().SetLocalPosition({0, lift, 0});
    // Both forms go through the same container, and _model is overwritten, so later triggers reach
    // the new form.
    _model = CreatureDetailsScreen::SetCreatureModel(creature, *monsterContainer, evolveFx.Get(), "CreatureDetails");
}

void EvolveStage::Trigger(std::string_view trigger) {
    if (_model) _model->TriggerAnimation(std::string(trigger));
}

void EvolveStage::SetEmitting(std::string_view system, bool emitting) {
    // A name that isn't found is passed over silently, so these strings must match the children
    // that BuildEvolveFx adds.
    if (GameObject* found = evolveFx->Find(system, Search::IncludeInactive)) {
        ParticleSystem& particles = found->Get<ParticleSystem>();
        particles.SetEmitting(emitting);
        if (emitting) particles.Play();
    }
}

// Both creatures must be non-null: they are dereferenced here and again at the change.
Routine EvolveStage::Play(Ptr<FUserCreature> from, Ptr<FUserCreature> to) {
    using namespace EvolveTimeline;
    Object().SetActive(true);
    SetCreature(*from);
    flash->SetAlpha(0);
    glow->SetActive(false);
    caption->SetText(Localized("key.evolve.happening", from->GetDisplayName()));
    SetEmitting("Swirl", false);
    SetEmitting("Motes", true);

    const double start = Time::Real();
    // Each flag lets its moment fire once, on the first frame at or past its time. After a long
    // frame several fire together, still in timeline order: a jump from 8.0 to 9.3 swaps the
    // creature and then sets the closing caption.
    bool attacked = false, gathered = false, switched = false, cheered = false;
    for (double time = 0; time < length; time = Time::Real() - start) {
        if (!attacked && time >= attackAt) {
            attacked = true;
            Trigger("Attack");
        }
        if (!gathered && time >= gatherAt) {
            gathered = true;
            SetEmitting("Swirl", true);
            SoundManager::PlaySound(SoundResources::magic_touch);
        }
        const float scale = 1 + Throb(time);
        monsterContainer->Pose().SetLocalScale(Vec3(scale));
        flash->SetAlpha(FlashAlpha(time));
        if (!switched && time >= changeAt) {
            // The swap falls at the flash's peak or on the first frame after it, when the white
            // covers the change best.
            switched = true;
            SetEmitting("Swirl", false);
            SetCreature(*to);
            monsterContainer->Pose().SetLocalScale(Vec3(1));
            if (GameObject* burst = evolveFx->Find("Burst", Search::IncludeInactive))
                burst->Get<ParticleSystem>().Play();
            glow->SetActive(true);
            // The empty caption doubles as the mark that the closing text is still due; the test
            // below fills it from revealAt on.
            caption->SetText({});
        }
        if (switched && time >= revealAt && caption->GetText().empty())
            caption->SetText(Localized("key.evolve.done", from->GetDisplayName(), to->GetDisplayName()));
        if (!cheered && time >= cheerAt) {
            cheered = true;
            Trigger("Exp");
            SoundManager::PlaySound(SoundResources::victory_middle);
        }
        co_await NextFrame();
    }
    SetEmitting("Motes", false);
}

} // namespace KorvelithGo
