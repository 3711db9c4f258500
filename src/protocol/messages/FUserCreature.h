// A creature that the player owns. Two are equal when all their fields are.
#pragma once

#include "protocol/gen/FUserCreatureBase.h"

namespace KorvelithGo {

class FAvaUpdate;

class FUserCreature final : public Gen::FUserCreatureBase {
public:
    /// Health counts as none below this, and as full when less than this is missing.
    static constexpr float HP_EPSILON = 0.01f;

    bool IsDead() const { return hp < HP_EPSILON; }
    bool hasMaxHp() const { return totalHp - hp < HP_EPSILON; }
    bool IsDamaged() const { return !IsDead() && !hasMaxHp(); }
    bool IsFavorite() const { return group > 0; }
    bool CanAttack() const { return !isArenaDefender && !IsDead(); }

    /// These ask who the player's buddy is. Defined in state/MessageState.cpp.
    bool IsBuddy() const;
    bool CanDefend() const;
    bool CanBeGivenAway() const;

    int GetCandyCount(const FAvaUpdate& avaUpdate) const;

    /// Defined in state/MessageTexts.cpp.
    std::string GetDisplayName() const;
    std::string ToString() const override;
};

} // namespace KorvelithGo
