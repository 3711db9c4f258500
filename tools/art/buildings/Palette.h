// The colours that all buildings share, so that they belong to one town.
#pragma once

#include "tools/art/Basics.h"

namespace art::palette {

inline constexpr Color ivory = Hex(0xFFF6E3), sand = Hex(0xEBD3A8), stone = Hex(0xC4BFD9), slate = Hex(0x8F8AB3);
inline constexpr Color basalt = Hex(0x574C78), night = Hex(0x352C5C);
inline constexpr Color gold = Hex(0xFFC843), brass = Hex(0xE0942B), wood = Hex(0xBC7A45), bark = Hex(0x86533A);
inline constexpr Color teal = Hex(0x1FB5A8), moss = Hex(0x7CC04B), coral = Hex(0xF25C54), rose = Hex(0xFF8FB8);
inline constexpr Color sky = Hex(0x3B9BEF), mint = Hex(0x6FD3C0), violet = Hex(0x8B5CD6);
/// These shine.
inline constexpr Color lamp = Hex(0xFFE98F), ember = Hex(0xFF8A2B), frost = Hex(0xA6F6FF), orchid = Hex(0xE39BFF);

} // namespace art::palette
