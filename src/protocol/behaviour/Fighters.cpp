/*
 * Keeps a fighter's energy and health within their limits during a fight.
 */
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FUserCreature.h"

#include <algorithm>
#include <cmath>

namespace KorvelithGo {

float RoundHp(float value) {
    return float(std::nearbyint(double(value) * 100.0) / 100.0);
}

void FFightCreature::AddEnergyForBaseAttack() {
    Energy = std::min(Energy + incomingEnergyOnAttack, maxEnergy);
}

float FFightCreature::TakeDamage(float amount) {
    // Capped by the health left: with 10 hp, a hit of 12.5 returns 10 and leaves 0.
    const float taken = RoundHp(std::min(hp, amount));
    hp = std::max(0.0f, RoundHp(hp - taken));
    return taken;
}

bool FFightCreature::IsDead() const {
    return hp < FUserCreature::HP_EPSILON;
}

} // namespace KorvelithGo
