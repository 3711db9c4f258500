/*
 * Runs the life of a dialog: Show leads through ShowSilent to DoShow, and Hide through HideSilent
 * to DoHide, with the sounds added by the outer calls. Subclasses join in through OnShow and
 * OnHide, and DeactivateWorld decides whether the map goes off meanwhile. The object's own active
 * flag tells whether the dialog is open.
 */
#include "shell/dialogs/DialogBehaviour.h"

#include "engine/ui/Graphic.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/kit/Motion.h"

namespace KorvelithGo {

// Kept because SlideOut moves the dialog away; DoShow puts it back here.
void DialogBehaviour::OnCreate() {
    _initialPosition = RectTransform::Of(Object()).AnchoredPosition();
}

void DialogBehaviour::Show() {
    ShowSilent();
    PlayOnShowSound();
}

// The callback is cleared now and not behind the fader, so one set right after this call survives
// until the dialog closes.
void DialogBehaviour::ShowWithFadeEffect(Action onShown) {
    onClose = nullptr;
    GameContext::i->FlashingPanelChange(Bind(this, [this, onShown] {
        PlayOnShowSound();
        DoShow();
        onShown();
    }));
}

void DialogBehaviour::ShowSilent() {
    onClose = nullptr;
    if (!Object().IsActiveSelf()) DoShow();
}

// Alpha and position are restored in case the last hiding was a slide. OnShow runs with the object
// already active.
void DialogBehaviour::DoShow() {
    SetRaycastTarget(true);
    SetActive(true);
    GameObjectEx::SetAlpha(Object(), 1);
    RectTransform::Of(Object()).SetAnchoredPosition(_initialPosition);
    Object().MoveToFront();
    OnShow();
    SetWorldActive(false);
}

void DialogBehaviour::Hide() {
    HideSilent();
    PlayOnCloseSound();
}

// The check keeps a second hiding from running OnHide and `onClose` again. Both run while the
// object is still active and after the world is back on.
void DialogBehaviour::HideSilent() {
    if (!Object().IsActiveSelf()) return;
    SetWorldActive(true);
    DoHide();
    SetActive(false);
}

void DialogBehaviour::DoHide() {
    SetRaycastTarget(false);
    OnHide();
    onClose();
}

void DialogBehaviour::HideWithFadeEffect() {
    GameContext::i->FlashingPanelChange(Bind(this, &DialogBehaviour::Hide));
}

void DialogBehaviour::SmoothHide() {
    SetWorldActive(true);
    HideWithFlashEffect();
}

void DialogBehaviour::SmoothHideSilent() {
    StartRoutine(SlideOut());
}

// For a dialog 800 high, t = 0.5 gives y = -400 and an alpha of 0.5. HideSilent comes last, so the
// dialog stays active while it slides and its callbacks wait for the end.
Routine DialogBehaviour::SlideOut() {
    co_await kit::Tween(0.3, [this](float t) {
        RectTransform& rect = RectTransform::Of(Object());
        rect.SetAnchoredPosition({0, -rect.Size().y * t});
        GameObjectEx::SetAlpha(Object(), 1 - t);
    });
    HideSilent();
}

void DialogBehaviour::PlayOnShowSound() {
    SoundManager::PlaySound(SoundResources::screen_open);
}

void DialogBehaviour::PlayOnCloseSound() {
    SoundManager::PlaySound(SoundResources::click);
}

void DialogBehaviour::SetRaycastTarget(bool target) {
    if (Graphic* graphic = Object().TryGet<Graphic>()) graphic->rayTarget = target;
}

void DialogBehaviour::SetWorldActive(bool active) {
    if (DeactivateWorld() && GameContext::i->world) GameContext::i->world->SetActiveWorld(active);
}

} // namespace KorvelithGo
