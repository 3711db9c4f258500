// The colours of the three magic balls, shared by their bag pictures and their models so that the ball in the bag is
// the ball that flies.
#pragma once

#include "tools/art/Basics.h"

namespace art {

/// One grade's colours: its shell, what binds it (the weave, the band) and its stone (the clasp, the star).
struct BallColours {
    Color shell, binding, stone;
};

/// Simple (woven), normal (banded, with a clasp) and good (starglass, with a gold star), by grade.
inline constexpr BallColours ballColours[] = {
    {Hex(0xC98E4E), Hex(0x7A4A24), Hex(0xA8733E)},
    {Hex(0xD9733B), Hex(0x8A4A22), Hex(0xE8C070)},
    {Hex(0x4FA3E0), Hex(0xF2B33D), Hex(0xF2B33D)},
};

} // namespace art
