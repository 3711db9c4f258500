// A fighter of either side, and the rules of its energy and health during a battle.
#pragma once

#include "protocol/gen/FFightCreatureBase.h"

namespace KorvelithGo {

class FFightCreature final : public Gen::FFightCreatureBase {
public:
    /// Not on the wire: the energy gathered since the fighter entered the battle.
    float Energy = 0;

    /// Defined in state/MessageTexts.cpp.
    std::string GetDisplayName() const;

    bool IsEnoughEnergyForChargedAttack() const { return Energy >= GetEnergyInSegment(); }
    float GetEnergyInSegment() const { return maxEnergy / float(energySegments); }
    void AddEnergyForBaseAttack();
    /// Called only after the check above, so it needs no floor.
    void SpendEnergyOnChargedAttack() { Energy -= GetEnergyInSegment(); }
    /// Returns the damage really taken: never more than the health left, to two decimals.
    float TakeDamage(float amount);
    bool IsDead() const;
};

/// To two decimals in double precision, halves to even, narrowed back.
float RoundHp(float value);

} // namespace KorvelithGo
