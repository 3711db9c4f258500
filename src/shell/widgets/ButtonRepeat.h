// Clicks the button on its object again and again while it is held.
#pragma once

#include "engine/ui/Button.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class ButtonRepeat final : public Component, public PressHandler {
public:
    float m_repeatDelay = 0.5f;
    float m_repeatRetriggerInterval = 0.05f;

    void OnPointerDown(const PointerEvent&) override { _repeating = StartRoutine(Repeat()); }
    void OnPointerUp(const PointerEvent&) override { _repeating.Stop(); }

private:
    Routine Repeat() {
        for (co_await WaitForRealSeconds(m_repeatDelay);; co_await WaitForRealSeconds(m_repeatRetriggerInterval))
            Object().Get<Button>().onClick.Invoke();
    }

    RoutineHandle _repeating;
};

} // namespace KorvelithGo
