// The stop panel's drag surface: a sideways drag turns the crystal, and letting go past 15 degrees spins it. The spin
// slows in the physics steps, a fast swipe along it speeds it up, and its first step uses the stop.
#pragma once

#include "engine/input/PointerEvents.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

class ActivePointPanel;
class GemGlowController;

class RotateStopCrystal : public Component, public DragHandler {
public:
    static constexpr float MMinVelocity = 2000; ///< pixels a second
    static constexpr float startAngle = 15;     ///< degrees a drag must turn to spin

    /// The first step of a spin after a drag that turned the crystal by `degrees`; none for too small a turn.
    static std::optional<float> SpinOf(float degrees);
    /// A swipe of `velocity` pixels a second (leftwards positive) during a spin of `step`.
    static float Boosted(float step, float velocity);
    /// One physics step of a spin: returns the angle turned, and slows `step`.
    static float Decay(float& step);
    /// The glow's drive: with the spin while it spins, else a calm pulse of 4 s between 0 and 0.125.
    static float GlowOf(std::optional<float> step, double secondsSinceInit);

    Ref<ActivePointPanel> activePointPanel;

    void InitRotation(GameObject* stop);
    void Reset();
    GameObject* GetRotationObject() const;
    bool IsSpinning() const { return _swipedDelta.has_value(); }
    float CurrentAngle() const { return _currentAngle; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    virtual float GetOrbitSpeed() const { return 0.2f; } ///< degrees a pixel

    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    float _currentAngle = 0, _startAngle = 0;
    std::optional<float> _swipedDelta;
    bool _giftsGiven = false;
    float _startAccellPosition = 0;
    double _swipeAccellStartTime = 0;
};

} // namespace KorvelithGo
