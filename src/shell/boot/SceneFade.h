// The overlay behind which screens and dialogs are switched. It is active only while it fades.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class SceneFade final : public Component {
public:
    static constexpr float FADEIN_DURATION = 0.2f;
    static constexpr float FADEOUT_DURATION = 0.3f;

    void FadeIn(Action onFadeComplete) { Fade(0, 1, FADEIN_DURATION, std::move(onFadeComplete)); }
    void FadeOut(Action onFadeComplete) { Fade(1, 0, FADEOUT_DURATION, std::move(onFadeComplete)); }
    /// While a fade is running, that one goes on and this one is complete at once.
    void Fade(float startA, float finishA, float duration, Action onFadeComplete);
    /// False inside `onFadeComplete`.
    bool IsFading() const { return _fading; }

private:
    Routine Run(float startAlpha, float finishAlpha, float duration, Action onFadeComplete);

    bool _fading = false;
};

} // namespace KorvelithGo
