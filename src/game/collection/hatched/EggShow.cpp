/*
 * Animates an egg that drops in, shakes, cracks and bursts. PlayOnEgg stops whatever the egg is
 * doing, resets it and starts Plant or Crack, and Crack goes on into Burst. SetTrigger handles the
 * glow and the rays apart from that. The _burst flag, set by Burst and cleared when the show is
 * disabled, keeps a burst egg from being planted again.
 */
#include "game/collection/hatched/EggShow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/kit/Motion.h"

#include <cmath>

namespace KorvelithGo {

namespace {

constexpr float dropHeight = 520;
/// The real seconds of each step, at speed 1.
constexpr double dropSeconds = 0.9, wobbleSeconds = 4.4, burstSeconds = 0.8;

// Gives the height as a share of the drop: 1 at the start, 0.75 at t = 0.3, and 0 at 0.6, where
// the egg lands.
float Bounce(float t) {
    // Falls, then two shrinking hops.
    if (t < 0.6f) return 1 - (t / 0.6f) * (t / 0.6f);
    // With a drop of 520 this hop peaks at 62.4, and the next one at 20.8.
    if (t < 0.85f) return 0.12f * std::sin((t - 0.6f) / 0.25f * 3.14159265f);
    return 0.04f * std::sin((t - 0.85f) / 0.15f * 3.14159265f);
}

void SetShown(const Ref<GameObject>& object, float alpha) {
    // An object at alpha 0 is switched off altogether, not just drawn invisible.
    object->SetActive(alpha > 0);
    if (Graphic* graphic = object->TryGet<Graphic>()) graphic->SetAlpha(alpha);
    if (GroupAlpha* group = object->TryGet<GroupAlpha>()) group->alpha = alpha;
}

} // namespace

void EggShow::Rest() {
    // A stopped tween leaves the stage wherever it was, so position, turn, size and alpha are all
    // put back.
    RectTransform::Of(*stage).SetAnchoredPosition({0, 0});
    stage->Pose().SetLocalEuler({0, 0, 0});
    stage->Pose().SetLocalScale(1);
    SetShown(stage, 1);
    SetShown(cracks, 0);
    SetShown(flash, 0);
    for (const Ref<GameObject>& spark : sparks)
        spark->SetActive(false);
}

void EggShow::PlayOnEgg(std::string_view trigger) {
    // After the burst the egg is gone: it rests unseen while the creature comes.
    if (_burst && trigger == plant) return;
    // Stopped before the reset, or the old routine could move the stage again.
    _egg.Stop();
    Rest();
    if (trigger == plant) _egg = StartRoutine(Plant(this));
    if (trigger == open) _egg = StartRoutine(Crack(this));
}

void EggShow::SetTrigger(std::string_view trigger) {
    _pending.insert(std::string(trigger));
    if (trigger == open) {
        // These two triggers are used up at once; a trigger of another name stays in _pending.
        _pending.erase(std::string(open));
        glow->SetAlpha(1);
        rays->SetActive(true);
    } else if (trigger == back) {
        _pending.erase(std::string(back));
        glow->SetAlpha(0.55f);
        rays->SetActive(false);
    }
}

void EggShow::OnDisable() {
    _burst = false;
    _egg.Stop();
    _panel.Stop();
    Rest();
}

Routine EggShow::Plant(Ref<EggShow> show) {
    // A speed of 2 halves the 0.9 seconds to 0.45.
    co_await kit::Tween(dropSeconds / show->speed, Bind(show.Get(), [show](float t) {
                            RectTransform::Of(*show->stage).SetAnchoredPosition({0, dropHeight * Bounce(t)});
                            // A squash where it lands.
                            const float squash = t > 0.55f && t < 0.7f ? std::sin((t - 0.55f) / 0.15f * 3.1416f) : 0;
                            // At the middle of the squash, t = 0.625, the egg is 1.08 wide and 0.9
                            // high.
                            show->stage->Pose().SetLocalScale({1 + 0.08f * squash, 1 - 0.1f * squash, 1});
                        }));
}

Routine EggShow::Crack(Ref<EggShow> show) {
    const double seconds = wobbleSeconds / show->speed;
    co_await kit::Tween(seconds, Bind(show.Get(), [show, seconds](float t) {
                            // Ever faster and wider, with a pause between the shakes.
                            const float time = t * float(seconds);
                            // The swing grows from 3 degrees to 20, with 7.25 at half time.
                            const float amplitude = 3 + 17 * t * t;
                            const float shake =
                                std::sin(time * (10 + 26 * t)) * (std::sin(time * 5) > -0.3f ? 1 : 0.2f);
                            show->stage->Pose().SetLocalEuler({0, 0, amplitude * shake});
                            // The cracks begin to show at t = 0.3 and are full at 0.7.
                            SetShown(show->cracks, std::clamp((t - 0.3f) / 0.4f, 0.0f, 1.0f));
                            // Runs from the glow that the back trigger sets to the one that open
                            // sets.
                            show->glow->SetAlpha(0.55f + 0.45f * t);
                            show->stage->Pose().SetLocalScale(1 + 0.06f * t);
                        }));
    // The show may have been destroyed during the wait, so the reference is tested before it is
    // used again.
    if (!show) co_return;
    co_await Burst(show);
}

Routine EggShow::Burst(Ref<EggShow> show) {
    show->_burst = true;
    show->stage->Pose().SetLocalEuler({0, 0, 0});
    for (const Ref<GameObject>& spark : show->sparks)
        spark->SetActive(true);
    co_await kit::Tween(burstSeconds, Bind(show.Get(), [show](float t) {
                            // The flash rises over the first quarter and fades to nothing over the
                            // rest.
                            SetShown(show->flash, t < 0.25f ? t / 0.25f : std::max(0.0f, 1 - (t - 0.25f) / 0.75f));
                            // The egg is gone after a third of the time, while the flash still
                            // covers it.
                            SetShown(show->stage, std::max(0.0f, 1 - t * 3));
                            // Starts at 1.06, the size at which Crack ends, so there is no jump.
                            show->stage->Pose().SetLocalScale(1.06f + 0.5f * t);
                            const size_t count = show->sparks.size();
                            for (size_t index = 0; index < count; ++index) {
                                // Spreads the sparks evenly round a circle: eight would stand 45
                                // degrees apart.
                                const float angle = 6.2831853f * float(index) / float(count);
                                // Fast at first, then slowing: 120 at the start, 405 at half time
                                // and 500 at the end.
                                const float reach = 120 + 380 * (1 - (1 - t) * (1 - t));
                                GameObject& spark = *show->sparks[index];
                                RectTransform::Of(spark).SetAnchoredPosition(
                                    {reach * std::cos(angle), reach * std::sin(angle) - 80 * t * t});
                                spark.Pose().SetLocalScale(1.2f - t);
                                spark.Pose().SetLocalEuler({0, 0, 360 * t});
                            }
                        }));
    if (!show) co_return;
    for (const Ref<GameObject>& spark : show->sparks)
        spark->SetActive(false);
}

} // namespace KorvelithGo
