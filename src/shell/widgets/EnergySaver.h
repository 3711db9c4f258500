// The battery saver: while the player walks with the phone held top down on the world screen, a black cover fades in
// and the frame rate drops to 5; raising the phone brings both back.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class EnergySaver final : public Component {
public:
    static constexpr float LockScreenFadeDurationSeconds = 1.0f;
    static constexpr std::string_view EnergySaveModeKey = "ENERGY_SAVING_MODE_ON";
    static constexpr int EnergySaveModeFps = 5;

    enum class FadeMode { FADE_IN, FADE_OUT, IDLE };

    static inline Ref<EnergySaver> i;

    void OnCreate() override;
    /// Gives the frame rate back, should the saver go while its cover is on.
    void OnDestroy() override;

    /// Once every frame, from the session root.
    void UpdateLockScreen();
    /// The cover is on.
    bool IsOn() const;
    bool IsEnabled() const { return _energySavingEnabled; }
    void ToggleEnabled(bool enable);
    /// Along the phone's long side, towards its top: −1 held upright, 1 upside down, 0 without a gyroscope.
    static float GetGravity();

    void SetLockScreenAlpha(float alpha);
    void SetFadeMode(FadeMode mode);
    FadeMode Mode() const { return _fadeMode; }

    Ref<GameObject> lockScreen;
    Ref<Graphic> Image;

private:
    float Alpha() const;

    int _defaultFrameRate = 60;
    bool _energySavingEnabled = false;
    float _fromAlpha = 0, _toAlpha = 0, _durationSeconds = 0;
    double _startTime = 0;
    FadeMode _fadeMode = FadeMode::IDLE;
};

} // namespace KorvelithGo
