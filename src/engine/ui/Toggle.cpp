/*
 * Switches a toggle and, when it goes on, the others of its group off; listeners hear of it
 * through SetOn but not through SetOnSilently.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (!Change(_on, on)) return;
    if (on) SwitchOthersOff(&Toggle::SetOn);
    onValueChanged.Invoke(on);
}

void Toggle::SetOnSilently(bool on) {
    if (Change(_on, on) && on) SwitchOthersOff(&Toggle::SetOnSilently);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Binds taps alone: SetOn(false) from code may leave the group with none on.
    const bool mustStayOn = _on && Group() && !Group()->allowNone;
    if (IsInteractable() && !mustStayOn) SetOn(!_on);
}

ToggleGroup* Toggle::Group() const {
    return Object().FindInParents<ToggleGroup>(Search::IncludeInactive);
}

void Toggle::SwitchOthersOff(void (Toggle::*set)(bool)) {
    const ToggleGroup* group = Group();
    if (!group) return;
    // Descendants that belong to another group are passed over.
    for (Toggle* other : group->Object().FindAllInChildren<Toggle>(Search::IncludeInactive))
        if (other != this && other->Group() == group) (other->*set)(false);
}

} // namespace engine
