/*
 * Packs the look into one int and back: bit 0 is the gender, bits 1 and 2 the race, and seven
 * groups of three bits follow from bit 3.
 */
#include "game/world/player/AvatarAppearance.h"

#include "protocol/messages/FUserInfo.h"

namespace KorvelithGo {
namespace {

constexpr int raceShift = 1, firstStyleShift = 3, styleBits = 3, styleMask = 7;

} // namespace

// For example 45, binary 101101, gives gender 1, race 2 and first style 5, with the other styles
// 0.
AvatarAppearance AvatarAppearance::Unpack(int appearance) {
    AvatarAppearance look{.gender = appearance & 1, .race = (appearance >> raceShift) & 3};
    for (int i = 0; i < styleCount; ++i)
        look.styles[size_t(i)] = (appearance >> (firstStyleShift + styleBits * i)) & styleMask;
    return look;
}

int AvatarAppearance::Pack() const {
    int packed = (gender & 1) | (race & 3) << raceShift;
    for (int i = 0; i < styleCount; ++i)
        packed |= (styles[size_t(i)] & styleMask) << (firstStyleShift + styleBits * i);
    return packed;
}

AvatarAppearType AvatarAppearance::Type() const {
    return FUserInfo::GetAvatarAppearType(gender, race);
}

// In a row of 4, right from 3 gives 0 and left from 0 gives 3.
int AvatarAppearance::getNextIndex(int idx, int arraySize, bool increase) {
    if (increase) return idx + 1 < arraySize ? idx + 1 : 0;
    // An index beyond the row (saved for a model with more entries) steps left onto the last entry.
    return (idx == 0 || idx >= arraySize ? arraySize : idx) - 1;
}

} // namespace KorvelithGo
