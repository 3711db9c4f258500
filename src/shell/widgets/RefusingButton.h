// Lets a tap on its button through while the button is disabled, so that the button's own action can tell the player
// why it is refused. An enabled button clicks as usual.
#pragma once

#include "engine/ui/Button.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class RefusingButton final : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        auto& button = Object().Get<Button>();
        if (!button.IsInteractable()) button.onClick.Invoke();
    }
};

} // namespace KorvelithGo
