// A control that is clicked.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

} // namespace engine
