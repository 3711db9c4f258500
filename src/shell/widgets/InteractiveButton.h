// The button of an action that the device may refuse.
#pragma once

#include "engine/ui/Button.h"
#include "util/Prelude.h"
#include "util/StopInvocationException.h"

namespace KorvelithGo {

/// It clicks even while greyed, so that its handler can say why not. A handler that throws StopInvocationException ends
/// the click quietly.
class InteractiveButton final : public Button {
public:
    void OnPointerClick(const PointerEvent&) override {
        try {
            onClick.Invoke();
        } catch (const StopInvocationException&) {
        }
    }
};

} // namespace KorvelithGo
