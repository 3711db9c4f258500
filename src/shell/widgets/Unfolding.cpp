/*
 * Drives one number, the openness, from 0 (heaped, transparent) to 1 (spread, opaque). Unfold and
 * Fold each replace the running move with a new one, and Show turns the number into spacing and
 * alpha.
 */
#include "shell/widgets/Unfolding.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/StackLayout.h"
#include "shell/GameObjectEx.h"
#include "util/Easing.h"

namespace KorvelithGo {

void Unfolding::Unfold() {
    SetActive(true);
    _hiding = false;
    _moving.Stop();
    _moving = StartRoutine(MoveTo(1, DurationShow));
    FlashEffect();
}

bool Unfolding::Fold(bool withEffect) {
    if (_hiding || !Object().IsActiveSelf()) return false;
    _hiding = true;
    _moving.Stop();
    _moving = StartRoutine(MoveTo(0, DurationHide));
    if (!_moving) SetActive(false); // under a hidden parent nothing can move
    if (withEffect) FlashEffect();
    return true;
}

void Unfolding::OnDisable() {
    // The flag is cleared before the object is switched off, so a nested call finds nothing left
    // to finish.
    if (std::exchange(_hiding, false)) SetActive(false);
    // A move that a hidden screen cuts short is finished here, or the menu would come back half open.
    Show(Object().IsActiveSelf() ? 1 : 0);
}

Routine Unfolding::MoveTo(float openness, float seconds) {
    const float from = _openness;
    for (const double start = Time::Real(); Time::Real() < start + seconds; co_await NextFrame())
        Show(Lerp(from, openness, Easing::EaseOutCubic(float(Time::Real() - start) / seconds)));
    // The loop stops short of the exact end, so the final value is set here.
    Show(openness);
    if (_hiding) SetActive(false);
}

void Unfolding::Show(float openness) {
    _openness = openness;
    // With the default sizes, half open gives a spacing of -15, and the rows are already fully
    // opaque.
    layout->Set(&Stack::spacing, Lerp(-itemHeight, normalSpacing, openness));
    layout->Object().GetOrAdd<GroupAlpha>().alpha = Clamp01(2 * openness);
    GameObjectEx::SetAlpha(*background, openness);
}

void Unfolding::FlashEffect() {
    if (!effect) return;
    // The timer of an earlier flash would otherwise cut this one short.
    CancelTimers();
    effect->SetActive(false);
    effect->SetActive(true);
    After(0.5, [this] { effect->SetActive(false); });
}

} // namespace KorvelithGo
