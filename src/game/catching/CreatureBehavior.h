// What the wild creature does of its own accord in the catching scene: now and then it attacks, which blocks balls and
// hides the ring, or jumps. Food can calm it.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class SightComponent;

class CreatureBehavior final : public Component {
public:
    void Init(Ptr<FCatchingCreature> catchingCreature, Action onAttack);
    void SetCalmDownTime(float seconds);
    /// False while it is in its attack.
    bool CanCatch() const;

    void OnEnable() override;
    void OnDisable() override;

    /// Switched off while the ball takes the creature or it runs away.
    bool enabledBehavior = true;

private:
    void Think();
    Routine ThinkAfter(float seconds);
    Routine EndAttackAfter(float seconds);
    Routine LandAfter(float seconds);
    void EndAttack();
    SightComponent* Sight() const;

    Ref<Animator> _animator;
    float _expLength = 0, _jumpLength = 0;
    double _calmDownExpirationTime = 0;
    Ptr<FCatchingCreature> _catchingCreature;
    Action _onAttack;
    bool _attacking = false;
};

} // namespace KorvelithGo
