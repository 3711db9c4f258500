/*
 * Fades a graphic's alpha in a routine that runs once a frame, and registers the graphic with its
 * frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"

namespace engine {

void Graphic::FadeAlpha(float alpha, float seconds) {
    _fade.Stop();
    _fade = {};
    _fadeTarget = Clamp01(alpha);
    if (seconds > 0 && IsLive())
        _fade = StartRoutine(Fade(seconds));
    else
        _alpha = _fadeTarget;
}

Routine Graphic::Fade(float seconds) {
    // Starting from the present alpha lets a new fade replace a running one without a jump.
    const float from = _alpha;
    const double start = Time::Real();
    for (float t = 0; t < 1; t = float(Time::Real() - start) / seconds) {
        _alpha = Lerp(from, _fadeTarget, t);
        co_await NextFrame();
    }
    _alpha = _fadeTarget;
    _fade = {};
}

void Graphic::OnCreate() {
    Frame().AddGraphic(*this);
}

void Graphic::OnDisable() {
    // Zero seconds takes the immediate branch, so an interrupted fade ends at its target.
    if (_fade) FadeAlpha(_fadeTarget, 0);
}

} // namespace engine
