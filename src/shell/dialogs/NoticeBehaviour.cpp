/*
 * Shows a notice at full opacity in front of its siblings, and can then start a routine that
 * waits, fades it out and closes it.
 */
#include "shell/dialogs/NoticeBehaviour.h"

#include "shell/GameObjectEx.h"
#include "shell/kit/Motion.h"

namespace KorvelithGo {

void NoticeBehaviour::Open() {
    // A fade still running from before would dim the reopened notice and close it early.
    StopRoutines();
    GameObjectEx::SetAlpha(Object(), 1);
    SetActive(true);
    Object().MoveToFront();
}

void NoticeBehaviour::OpenAndFade(float startFadeInSeconds, float destroyInSeconds) {
    Open();
    StartRoutine(FadeAway(startFadeInSeconds, destroyInSeconds));
}

Routine NoticeBehaviour::FadeAway(float startFadeInSeconds, float destroyInSeconds) {
    // With a start of 2 and a destroy of 5, it waits 2 seconds and fades over the other 3.
    co_await WaitForRealSeconds(std::min(startFadeInSeconds, destroyInSeconds));
    co_await kit::Tween(destroyInSeconds - startFadeInSeconds,
                        [this](float t) { GameObjectEx::SetAlpha(Object(), 1 - t); });
    Close();
}

} // namespace KorvelithGo
