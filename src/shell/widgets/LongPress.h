// A button that can also be held.
#pragma once

#include "engine/ui/Button.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class LongPress final : public Button {
public:
    static constexpr float HoldTimeToSelect = 0.4f;

    /// Runs once while the finger is still down, even when the button is not interactable. The release is then no
    /// click.
    Action onSelected;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine Hold();

    RoutineHandle _holding;
    bool _preventClick = false;
};

} // namespace KorvelithGo
