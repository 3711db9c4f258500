// The player's look as one int: gender, race and seven style indices of three bits each.
#pragma once

#include "protocol/AvatarAppearType.h"

#include <array>

namespace KorvelithGo {

struct AvatarAppearance {
    static constexpr int styleCount = 7;
    /// Skin, hair, eyes, jacket, trousers, shoes, backpack.
    using Styles = std::array<int, styleCount>;

    int gender = 0; ///< 0 male, 1 female
    int race = 0;   ///< 0 mage, anything else assassin
    Styles styles{};

    static AvatarAppearance Unpack(int appearance);
    int Pack() const;
    AvatarAppearType Type() const;

    /// One entry along a row of `arraySize`, wrapping at both ends; from beyond the row, right gives 0 and left the
    /// last.
    static int getNextIndex(int idx, int arraySize, bool increase);
};

} // namespace KorvelithGo
