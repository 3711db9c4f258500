// The game's colours and measures. A view names none of its own. Lengths are in units of the 1080 x 1920 canvas.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo::kit {

inline constexpr Color paper = Color::Hex(0xFBF7EF);
inline constexpr Color card = Color::Hex(0xFFFFFF);
inline constexpr Color ink = Color::Hex(0x2B2D42);
inline constexpr Color softInk = Color::Hex(0x6E7189);
inline constexpr Color action = Color::Hex(0x17A398);
inline constexpr Color gold = Color::Hex(0xF2B33D);
inline constexpr Color danger = Color::Hex(0xE5484D);
inline constexpr Color night = Color::Hex(0x1D1B3A);
/// The battery saver's cover: true black lights no pixel of a phone's screen.
inline constexpr Color blackout = Color::Hex(0x000000);

inline constexpr Color water = Color::Hex(0x3B9BEF);
inline constexpr Color wind = Color::Hex(0x6FD3C0);
inline constexpr Color fire = Color::Hex(0xF2693B);
inline constexpr Color earth = Color::Hex(0x8CB843);
inline constexpr Color dungeon = Color::Hex(0x8B5CD6);

/// Dark enough for white text on them, and for text of that colour on paper: 4.5 to 1.
inline constexpr Color deepAction = Color::Hex(0x0C8077);
inline constexpr Color deepDanger = Color::Hex(0xCB3439);
inline constexpr Color deepEarth = Color::Hex(0x4F7D1F);
inline constexpr Color deepWater = Color::Hex(0x1C6FC2);
/// Tracks, wells and dividing lines on paper or card.
inline constexpr Color groove = Color::Hex(0xEBE4D6);
/// Soft ink's counterpart on night.
inline constexpr Color moonlight = Color::Hex(0xC9C7E8);
inline constexpr Color scrim = night.WithAlpha(0.62f);
inline constexpr Color shadow = night.WithAlpha(0.13f);

/// Every spacing is a multiple of this.
inline constexpr float step = 12;
inline constexpr float gap = 2 * step;
inline constexpr float margin = 4 * step;
inline constexpr float cardRadius = 36;
inline constexpr float panelRadius = 60;
inline constexpr float buttonHeight = 120;
inline constexpr float touchTarget = 110;
/// What the close button takes up at the bottom of the screen.
inline constexpr float footerHeight = 264;

inline constexpr float heroSize = 112;
inline constexpr float titleSize = 64;
inline constexpr float headingSize = 48;
inline constexpr float bodySize = 42;
inline constexpr float captionSize = 34;
inline constexpr float smallestSize = 32;

inline constexpr float appearSeconds = 0.2f;

} // namespace KorvelithGo::kit
