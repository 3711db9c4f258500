// Base of every dialog and panel: showing and hiding, with their sounds and fades.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class DialogBehaviour : public Component {
public:
    /// The sound plays even when it is open already.
    virtual void Show();
    /// Behind the fader; `onShown` runs while that covers the screen.
    virtual void ShowWithFadeEffect(Action onShown = nullptr);
    virtual void ShowSilent();
    virtual void Hide();
    void HideSilent();
    void HideWithFadeEffect();
    void HideWithFlashEffect() { HideWithFadeEffect(); }
    /// Switches the world back on at once, then hides behind the fader.
    void SmoothHide();
    /// Slides down and out.
    void SmoothHideSilent();

    /// Runs when it is next hidden. Every showing clears it, so set it afterwards.
    Action onClose;

    /// An override calls this one.
    void OnCreate() override;

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void PlayOnShowSound();
    virtual void PlayOnCloseSound();
    /// Whether the map is switched off while it is open.
    virtual bool DeactivateWorld() const { return false; }

    void DoShow();
    void DoHide();

private:
    void SetRaycastTarget(bool target);
    void SetWorldActive(bool active);
    Routine SlideOut();

    Vec2 _initialPosition{0};
};

} // namespace KorvelithGo
