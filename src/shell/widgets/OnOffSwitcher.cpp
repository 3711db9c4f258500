/*
 * Shows one of two states by toggling two objects and colouring two words, and reports changes
 * made through UpdateValue.
 */
#include "shell/widgets/OnOffSwitcher.h"

#include "engine/ui/Text.h"
#include "shell/audio/SoundManager.h"

namespace KorvelithGo {

void OnOffSwitcher::Init(bool value, Callback<void(bool)> onSwitch) {
    SetValue(value);
    _onSwitch = std::move(onSwitch);
}

void OnOffSwitcher::SetValue(bool value) {
    _isOn = value;
    onToggle->SetActive(value);
    offToggle->SetActive(!value);
    on->SetColor(value ? OnColor : InActiveColor);
    off->SetColor(value ? InActiveColor : OffColor);
}

void OnOffSwitcher::UpdateValue(bool value) {
    if (value == _isOn) return;
    // The new state is in place before the callback, which may therefore set it back with
    // SetValue.
    SetValue(value);
    SoundManager::PlaySound(SoundResources::state_change);
    _onSwitch(value);
}

} // namespace KorvelithGo
