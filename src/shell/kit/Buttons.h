// What the player presses. `key` is the caption's localization key, or empty for a controller to set the caption.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo::kit {

enum class Tone { Action, Gold, Danger, Plain };

/// A pill around any content.
Node PillButton(Tone tone, Nodes content);
/// The one filled button of a screen.
Node PrimaryButton(std::string key = {}, Tone tone = Tone::Action);
Node SecondaryButton(std::string key = {});
/// A caption with no ground.
Node TextButton(std::string key = {});
/// A filled button whose caption is followed by a price in coins.
Node PriceButton(std::string key, Ref<Text>& price);

/// A disc around any content.
Node RoundButton(Node content, float size = 132, Tone tone = Tone::Plain);
Node GlyphButton(std::string glyph, float size = 132, Tone tone = Tone::Plain);
/// Under the thumb at the bottom centre, wherever it stands in a panel's list. The back key clicks it.
Node CloseButton(Action onClick);
/// Beside the close button, on the right.
Node MenuButton(Node content);

/// Each holds a Toggle. Chips under one ToggleGroup are a choice of one.
Node Switch();
Node Checkbox();
Node Chip(std::string key = {});

/// Holds a Slider.
Node SliderBar();
/// Holds an InputField; the hint shows while it is empty.
Node Field(std::string hintKey = {});

} // namespace KorvelithGo::kit
