// One side of a battle on the screen: it animates the creature, turns its attacks into effects and receives their
// hits. The player's fighter follows the finger; the defender decides for itself.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Template.h"
#include "game/battle/BattleRules.h"
#include "protocol/Ptr.h"
#include "util/Prelude.h"

#include <memory>
#include <optional>

namespace KorvelithGo {

class ActResultInfoComponent;
class FFightCreature;
class FighterAnimator;
class FighterInterface;
class OnHitAnimator;

class BaseFighterController : public std::enable_shared_from_this<BaseFighterController> {
public:
    using HitCallback = Callback<void(bool charged, bool fullDmg)>;

    explicit BaseFighterController(GameObject& model);
    virtual ~BaseFighterController() = default;

    virtual void SetPause(bool paused) { pauseCounter += paused ? 1 : -1; }
    virtual float GetChargedSkillCastTime() const = 0;

    void Init(FighterInterface& ui, Ptr<FFightCreature> creature, HitCallback onHitReceived, bool loaded);
    /// The creature's own model, come after it began to fight as its stand-in: it changes how the fighter looks and
    /// moves, and nothing of the fight. A dead one's stays hidden.
    void TakeModel(GameObject& model, bool loaded);
    void StartBaseAttack();
    void StartChargedAttack();
    void OnHitReceived(bool charged, ElementType element, bool fullDmg);
    void RefreshHpBar();
    void UpdateEnergyBar();
    void MarkDead();

    void SetEnemy(std::weak_ptr<BaseFighterController> enemy) { _enemy = std::move(enemy); }
    const Ptr<FFightCreature>& GetFighter() const { return fighter; }
    GameObject* GetCreatureObject() const { return _creatureObject.Get(); }
    void SetCreatureObject(GameObject& model) { _creatureObject = model; }
    float GetDodgeAnimDuration() const { return _dodgeAnimDuration; }
    bool IsPaused() const { return pauseCounter > 0; }
    bool IsAttacking() const { return _attackingMain || _attackingChanged; }
    bool IsAttackingMain() const { return _attackingMain; }
    bool IsAttackingCharged() const { return _attackingChanged; }
    bool IsDead() const;

    Ref<engine::Animator> animator;
    float _attackAnimationDuration = 0;
    std::string _attackAnimationName;
    float _attackAnimationSpeed = 1;
    float _hitAtPercent = 0.5f;
    Ptr<FFightCreature> fighter;
    int pauseCounter = 0;
    bool _attackingMain = false;
    bool _attackingChanged = false;
    bool dodging = false;
    double dodgeLeftEnded = 0, dodgeRightEnded = 0;
    float _dodgeAnimDuration = 0.4f;
    std::optional<Vec3> _chargedTargetPos;
    double lastChargedAttackTime = 0;

protected:
    /// Runs after `seconds` of game time on this fighter's host, unless the screen has gone.
    void After(float seconds, Callback<void(BaseFighterController&)> action);
    friend Routine ChargedAttack(std::shared_ptr<BaseFighterController> self);
    friend Routine Charging(std::shared_ptr<BaseFighterController> self, float seconds);

    void PlayAttackAnimation(bool charged);
    void ShowHitEffect(bool charged, const std::string& ownerId);
    GameObject& CreateEffect(const Template& effect, GameObject* sight, std::optional<Vec3> targetPos);

    std::weak_ptr<BaseFighterController> _enemy;
    Ref<FighterInterface> _ui;
    HitCallback _onHitReceived;
    Ref<OnHitAnimator> _onHitAnimator;
    Ref<FighterAnimator> _fighterAnimator;
    Ref<GameObject> _creatureObject;
    Ref<GameObject> _chargingEffect;
};

class AttackerController final : public BaseFighterController {
public:
    using BaseFighterController::BaseFighterController;
    float GetChargedSkillCastTime() const override;
};

class DefenderController final : public BaseFighterController {
public:
    static constexpr float ThinkTime = 1;
    using BaseFighterController::BaseFighterController;

    void Init(FighterInterface& ui, Ptr<FFightCreature> creature, ActResultInfoComponent& actInfo,
              HitCallback onHitReceived, bool loaded);
    float GetChargedSkillCastTime() const override;
    void SetPause(bool paused) override;

private:
    void Think();
    void ScheduleThink(float seconds);

    Ref<ActResultInfoComponent> _actInfo;
    DefenderPlan _plan;
};

} // namespace KorvelithGo
