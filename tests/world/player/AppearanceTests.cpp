/*
 * Checks how a look is packed into one integer and how an index steps through a row of styles.
 */
#include "game/world/player/AvatarAppearance.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

TEST(Appearance, PacksEachFieldIntoItsBitsAndBack) {
    const AvatarAppearance look{.gender = 1, .race = 1, .styles = {2, 3, 4, 5, 6, 7, 1}};
    const int packed = look.Pack();
    // Gender takes bit 0, race the two bits from 1, and the styles three bits apiece from bit 3,
    // so the seventh starts at 21.
    EXPECT_EQ(packed, 1 | 1 << 1 | 2 << 3 | 3 << 6 | 4 << 9 | 5 << 12 | 6 << 15 | 7 << 18 | 1 << 21);
    const AvatarAppearance back = AvatarAppearance::Unpack(packed);
    EXPECT_EQ(back.styles, look.styles);
    EXPECT_EQ(back.Type(), AvatarAppearType::AssasinFemale);
    // Races 2 and 3 also fit the two bits and count as assassin.
    for (int race : {2, 3})
        EXPECT_EQ(AvatarAppearance::Unpack(race << 1).Type(), AvatarAppearType::AssasinMale);
}

TEST(Appearance, RowsWrapAtBothEndsAndLeaveAnEntryBeyondTheRow) {
    EXPECT_EQ(AvatarAppearance::getNextIndex(0, 5, false), 4);
    EXPECT_EQ(AvatarAppearance::getNextIndex(4, 5, true), 0);
    EXPECT_EQ(AvatarAppearance::getNextIndex(2, 5, true), 3);
    EXPECT_EQ(AvatarAppearance::getNextIndex(7, 5, true), 0);
    EXPECT_EQ(AvatarAppearance::getNextIndex(7, 5, false), 4) << "onto the last entry that exists";
}

} // namespace
} // namespace KorvelithGo
