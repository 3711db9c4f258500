#include "shell/boot/SceneFade.h"

#include "shell/GameObjectEx.h"

namespace KorvelithGo {

void SceneFade::Fade(float startA, float finishA, float duration, Action onFadeComplete) {
    if (Object().IsActiveSelf()) {
        _fading = false;
        return onFadeComplete();
    }
    SetActive(true);
    Object().MoveToFront();
    _fading = true;
    StartRoutine(Run(startA, finishA, duration, std::move(onFadeComplete)));
}

Routine SceneFade::Run(float startAlpha, float finishAlpha, float duration, Action onFadeComplete) {
    // Game time stands still within a frame, so the first one shows exactly the starting opacity.
    for (const double start = Time::Game(); Time::Game() < start + duration; co_await NextFrame())
        GameObjectEx::SetAlpha(Object(), Lerp(startAlpha, finishAlpha, float(Time::Game() - start) / duration));

    // A fade-out that the callback starts shows the overlay again within this frame.
    SetActive(false);
    _fading = false;
    onFadeComplete();
}

} // namespace KorvelithGo
