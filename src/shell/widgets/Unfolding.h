// The animation that the two drop-down menus share: their rows spread out from one heap while the screen dims.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class Unfolding final : public Component {
public:
    static constexpr float DurationShow = 0.6f, DurationHide = 0.3f;

    /// Each starts from wherever the other had got to.
    void Unfold();
    /// Switches the object off at its end. False when it is hidden, or on its way there, already.
    bool Fold(bool withEffect);

    Ref<StackLayout> layout;
    Ref<GameObject> background;
    /// Shown for half a second at each move.
    Ref<GameObject> effect;
    float itemHeight = 100;
    float normalSpacing = 70;

    void OnCreate() override { Show(0); }
    void OnDisable() override;

private:
    Routine MoveTo(float openness, float seconds);
    void Show(float openness);
    void FlashEffect();

    RoutineHandle _moving;
    float _openness = 0;
    bool _hiding = false;
};

} // namespace KorvelithGo
