/*
 * Runs the cover's fade as a small state machine, stepped by UpdateLockScreen. A step first checks
 * that saving applies at all, then lets the phone's tilt start a fade in or out, then moves the
 * cover's alpha along the running fade by the real clock. The frame rate drops only once the cover
 * is fully on, and is given back as soon as it starts to fade out, so that both fades run at the
 * usual rate.
 */
#include "shell/widgets/EnergySaver.h"

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "phone/Gyroscope.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

void EnergySaver::OnCreate() {
    i = this;
    _energySavingEnabled = Settings::GetString(EnergySaveModeKey, "False") == "True";
    // Read before the saver lowers the rate; this is the value restored when saving ends.
    _defaultFrameRate = Time::TargetFrameRate();
    SetLockScreenAlpha(0);
}

void EnergySaver::OnDestroy() {
    if (lockScreen && lockScreen->IsActiveSelf()) Time::SetTargetFrameRate(_defaultFrameRate);
}

bool EnergySaver::IsOn() const {
    return lockScreen && lockScreen->IsActiveSelf();
}

void EnergySaver::ToggleEnabled(bool enable) {
    _energySavingEnabled = enable;
    Settings::SetString(EnergySaveModeKey, enable ? "True" : "False");
}

float EnergySaver::GetGravity() {
    return phone::Get<phone::Gyroscope>().Gravity().y;
}

float EnergySaver::Alpha() const {
    return Image ? Image->Alpha() : 0;
}

void EnergySaver::SetLockScreenAlpha(float alpha) {
    if (Image) Image->SetAlpha(alpha);
}

void EnergySaver::SetFadeMode(FadeMode mode) {
    if (mode == FadeMode::IDLE) return;
    _fromAlpha = Alpha();
    _toAlpha = mode == FadeMode::FADE_IN ? 1.f : 0.f;
    // A fade turned back midway takes only its share of the full time: from alpha 0.4 down to 0 it
    // lasts 0.4 s.
    _durationSeconds = std::abs(_toAlpha - _fromAlpha) * LockScreenFadeDurationSeconds;
    _startTime = Time::Real();
    _fadeMode = mode;
}

void EnergySaver::UpdateLockScreen() {
    if (!lockScreen) return;
    const bool applies = _energySavingEnabled && GameContext::i &&
                         GameContext::i->IsScreenShown(Prefabs::screens[ClientScreen::WORLD]) &&
                         !GameContext::CameraMoving;
    if (!applies) {
        if (lockScreen->IsActiveSelf()) {
            _fadeMode = FadeMode::IDLE;
            Time::SetTargetFrameRate(_defaultFrameRate);
            lockScreen->SetActive(false);
        }
        return;
    }
    const double gravity = GetGravity();
    // Between -0.3 and 0.3 neither branch starts a fade, so a phone held about level does not make
    // the cover flicker. The alpha test keeps a finished fade from starting again.
    if (gravity > 0.3 && _fadeMode != FadeMode::FADE_IN && Alpha() < 1) {
        SetFadeMode(FadeMode::FADE_IN);
        if (!lockScreen->IsActiveSelf()) {
            lockScreen->SetActive(true);
            lockScreen->MoveToFront(); // over what the canvas has gained since, the spinner too
        }
    }
    if (gravity < -0.3 && _fadeMode != FadeMode::FADE_OUT && Alpha() > 0) {
        SetFadeMode(FadeMode::FADE_OUT);
        Time::SetTargetFrameRate(_defaultFrameRate);
    }
    if (_fadeMode == FadeMode::IDLE) return;
    // A fade that starts complete lasts no time at all.
    const double t = _durationSeconds > 0 ? (Time::Real() - _startTime) / _durationSeconds : 1;
    if (t < 1) {
        SetLockScreenAlpha(_fromAlpha + float(std::clamp(t, 0.0, 1.0)) * (_toAlpha - _fromAlpha));
        return;
    }
    SetLockScreenAlpha(_toAlpha);
    if (_fadeMode == FadeMode::FADE_OUT) lockScreen->SetActive(false);
    if (_fadeMode == FadeMode::FADE_IN) Time::SetTargetFrameRate(EnergySaveModeFps);
    _fadeMode = FadeMode::IDLE;
}

} // namespace KorvelithGo
