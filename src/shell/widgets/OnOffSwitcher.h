// A switch with a word on either side.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class OnOffSwitcher final : public Component {
public:
    static constexpr Color OnColor = Color::Hex(0x35AE25);
    static constexpr Color OffColor = Color::Hex(0xC93B3B);
    static constexpr Color InActiveColor = Color::Hex(0xB6B6B6);

    void Init(bool value, Callback<void(bool)> onSwitch);
    /// With no sound and no callback.
    void SetValue(bool value);
    void UpdateValue(bool value);
    void Switch() { UpdateValue(!_isOn); }

    Ref<GameObject> onToggle, offToggle;
    Ref<Text> on, off;

private:
    Callback<void(bool)> _onSwitch;
    bool _isOn = false;
};

} // namespace KorvelithGo
