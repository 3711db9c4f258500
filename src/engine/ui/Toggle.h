// A control that is on or off, alone or as one of a group.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Of the toggles on its object's descendants at most one is on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap may switch the one that is on off.
    bool allowNone = false;
};

class Toggle : public Control {
public:
    bool IsOn() const { return _on; }
    /// Raises `onValueChanged` on a real change, as a tap does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> onValueChanged;

    void OnPointerClick(const PointerEvent&) override;

private:
    ToggleGroup* Group() const;
    void SwitchOthersOff(void (Toggle::*set)(bool));

    bool _on = false;
};

} // namespace engine
