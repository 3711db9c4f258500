// The two hosts of the fighters' timed actions: one reads the player's finger for the player's fighter, the other
// turns the defender to face the player's creature.
#pragma once

#include "game/battle/BattleRules.h"
#include "game/battle/BattleWidgets.h"

#include <memory>

namespace KorvelithGo {

class AttackerController;
class DefenderController;

class AttackerInputController final : public FighterAnimator {
public:
    void OnFrame() override;

    std::weak_ptr<AttackerController> attacker;
    Ref<ChargeProgressBar> chargeBar;

private:
    AttackInput _input;
};

class DefenderInputController final : public FighterAnimator {
public:
    static constexpr float AfterChargedAttackStateDuration = 0.25f;
    static constexpr float PostChargedAttackStateDuration = 0.1f;

    void OnFrame() override;

    std::weak_ptr<DefenderController> defender;
    std::weak_ptr<AttackerController> attacker;

private:
    double _startRotationTime = 0;
    Quat _startTargetRotation, _startRotation;
};

} // namespace KorvelithGo
