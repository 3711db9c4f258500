/*
 * Times a press with a routine started on touch and stopped on release; if it runs to its end, the
 * selection fires and the coming click is swallowed.
 */
#include "shell/widgets/LongPress.h"

namespace KorvelithGo {

void LongPress::OnPointerDown(const PointerEvent& event) {
    _preventClick = false;
    _holding = StartRoutine(Hold());
    Button::OnPointerDown(event);
}

void LongPress::OnPointerUp(const PointerEvent& event) {
    _holding.Stop();
    Button::OnPointerUp(event);
}

void LongPress::OnPointerClick(const PointerEvent& event) {
    // Reading the flag also clears it, so it swallows one click at most.
    if (!std::exchange(_preventClick, false)) Button::OnPointerClick(event);
}

Routine LongPress::Hold() {
    co_await WaitForRealSeconds(HoldTimeToSelect);
    _preventClick = true;
    onSelected();
}

} // namespace KorvelithGo
