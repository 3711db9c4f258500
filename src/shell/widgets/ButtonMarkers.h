// Marks and places the two buttons at the bottom of a panel.
#pragma once

#include "engine/ui/Button.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CloseButtonMarker final : public Button {};

/// Positions are of the button's middle, from the bottom centre of the screen.
class CloseButtonAlign final : public Component {
public:
    static inline const Vec2 ClosePos{0, 150};
    static inline const Vec2 ImageSize{150, 150};

    /// Whether a click shows the session root's close effect.
    bool addEffect = true;

    void OnCreate() override;
};

class MenuButtonAlign final : public Component {
public:
    static inline const Vec2 ClosePos{374, 150};

    void OnCreate() override;
};

} // namespace KorvelithGo
