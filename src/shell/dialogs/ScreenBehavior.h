// Base of the behaviour on a full screen's root.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class ScreenBehavior : public Component {
public:
    /// Whether showing another screen destroys this one, rather than hiding it.
    virtual bool IsDestroyable() const = 0;
    virtual void SetActiveState(bool active) { SetActive(active); }
    virtual bool IsActiveScreen() const { return Object().IsActiveSelf(); }
};

class EmptyScreen final : public ScreenBehavior {
public:
    bool IsDestroyable() const override { return true; }
};

} // namespace KorvelithGo
