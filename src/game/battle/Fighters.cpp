/*
 * Runs the two sides of a fight: a controller binds a creature to its panel and its model, plays
 * its attacks and passes on the hits it takes. Init sets the creature, then TakeModel reads
 * components and timings off the model, and those timings place the blow within an attack. An
 * attack leads to ShowHitEffect, which spawns an effect that later calls OnHitReceived on the
 * enemy. Delays run on the _fighterAnimator found above the model, so without one no delayed step
 * happens. DefenderController adds a loop of thoughts that picks its own attacks.
 */
#include "game/battle/Fighters.h"

#include "engine/render/Camera.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/FightEffects.h"
#include "game/catching/ActResultInfoComponent.h"
#include "game/world/CameraEx.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FFightCreature.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

BaseFighterController::BaseFighterController(GameObject& model) : _creatureObject(model) {}

bool BaseFighterController::IsDead() const {
    return fighter && fighter->IsDead();
}

// The host runs the delay, but the controller is held weakly: waiting doesn't keep it alive, and
// an action whose fighter has been destroyed in the meantime is skipped. Without a host the action
// is dropped, not run at once.
void BaseFighterController::After(float seconds, Callback<void(BaseFighterController&)> action) {
    if (!_fighterAnimator) return;
    const std::weak_ptr<BaseFighterController> self = weak_from_this();
    SmartCoroutine::DelayedExecute(
        _fighterAnimator.Get(),
        [self, action] {
            if (const auto fighter = self.lock()) action(*fighter);
        },
        seconds);
}

void BaseFighterController::Init(FighterInterface& ui, Ptr<FFightCreature> creature, HitCallback onHitReceived,
                                 bool loaded) {
    fighter = std::move(creature);
    _attackingMain = _attackingChanged = dodging = false;
    fighter->Energy = 0;
    _ui = ui;
    ui.Object().SetActive(true);
    ui.creatureName->SetText(fighter->GetDisplayName());
    ui.creatureCp->SetText(fmt::format("{}", fighter->cp));
    ui.ShowElement(fighter->type);
    RefreshHpBar();
    if (ui.energyBar) ui.energyBar->Init(fighter->energySegments);
    UpdateEnergyBar();
    _onHitReceived = std::move(onHitReceived);
    // A blow dropped with its owner must not land where the enemy stood for the next creature.
    _chargedTargetPos.reset();
    TakeModel(*_creatureObject, loaded);
}

// With loaded false the clips are left unread, so the attack's name and the durations keep their
// former values, and a model without HitTimeInfo falls back to the defaults with no warning.
void BaseFighterController::TakeModel(GameObject& model, bool loaded) {
    _creatureObject = model;
    if (IsDead()) model.SetActive(false);
    const HitTimeInfo* hitTime = model.FindInChildren<HitTimeInfo>(Search::IncludeInactive);
    if (!hitTime && loaded) Log::w(fmt::format("No 'HitTimeInfo' component for creature {0}", EnumName(fighter->name)));
    _attackAnimationSpeed = hitTime ? hitTime->AttackAnimationSpeed : HitTimeInfo::DefaultAttackAnimationSpeed;
    _hitAtPercent = hitTime ? hitTime->HitAtPercent : HitTimeInfo::DefaultHitAt;

    // Cleared first, so that a model without an Animator doesn't leave a reference to the previous
    // model's one.
    animator = Ref<Animator>();
    if (Animator* found = model.FindInChildren<Animator>(Search::IncludeInactive)) animator = *found;
    if (animator && loaded)
        for (const AnimationClipPtr& clip : animator->Clips()) {
            std::string name = clip->name;
            for (char& c : name)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            if (name == "attack" || name == "atack") {
                // Playing time, not clip length: 1.2 seconds at speed 1.5 make 0.8.
                // _attackAnimationSpeed therefore has to be set before this loop. Should several
                // clips match, the last one wins.
                _attackAnimationDuration = clip->length / _attackAnimationSpeed;
                _attackAnimationName = clip->name;
            } else if (name == "dodgel" || name == "dodger") {
                _dodgeAnimDuration = clip->length;
            }
        }
    _onHitAnimator = Ref<OnHitAnimator>();
    if (auto* hit = model.FindInParents<OnHitAnimator>())
        _onHitAnimator = *hit;
    else
        _onHitAnimator = model.Add<OnHitAnimator>();
    _fighterAnimator = Ref<FighterAnimator>();
    // Only looked up, not added as OnHitAnimator is: when no parent has one, After drops its
    // actions and charged attacks don't start.
    if (auto* host = model.FindInParents<FighterAnimator>(Search::IncludeInactive)) _fighterAnimator = *host;
}

void BaseFighterController::StartBaseAttack() {
    if (_attackingMain) return;
    fighter->AddEnergyForBaseAttack();
    UpdateEnergyBar();
    PlayAttackAnimation(false);
    // The id travels with the delayed blow so that ShowHitEffect can drop it if another creature
    // has taken this one's place by then. A duration of 0.8 with _hitAtPercent at 0.5 spawns the
    // effect 0.4 seconds in.
    const std::string ownerId = fighter->id;
    After(_attackAnimationDuration * _hitAtPercent,
          [ownerId](BaseFighterController& self) { self.ShowHitEffect(false, ownerId); });
    _attackingMain = true;
    After(fighter->mainSkillSpeed, [](BaseFighterController& self) { self._attackingMain = false; });
}

// Takes the pointer by value: the coroutine keeps a copy in its frame, so the controller outlives
// the wait. A reference could dangle by the time it resumes.
Routine Charging(std::shared_ptr<BaseFighterController> self, float seconds) {
    GameObject* model = self->GetCreatureObject();
    if (Template charging = GameEffects::Instance().GetChargingEffect(self->fighter->type, false); charging && model) {
        auto* marker = model->FindInParents<BattleWorldMarker>(Search::IncludeInactive);
        GameObject& effect = charging.Instantiate(marker ? &marker->Object() : model->Parent());
        Vec3 at = model->Pose().Position();
        at.y = 0;
        effect.Pose().SetPosition(at);
        // Kept on the controller so that MarkDead can hide it while the wait is still running.
        self->_chargingEffect = effect;
    }
    if (const Camera* camera = Camera::Main()) CameraEx::ShakeCamera(*camera, seconds);
    co_await WaitForSeconds(seconds);
    if (self->_chargingEffect) self->_chargingEffect->Destroy();
    self->_chargingEffect = Ref<GameObject>();
}

Routine ChargedAttack(std::shared_ptr<BaseFighterController> self) {
    const auto enemy = self->_enemy.lock();
    // A skill that doesn't aim is locked to where the enemy stands now, before the cast, so an
    // enemy that moves meanwhile isn't followed. An aiming skill sets no position, and the
    // effect's Init then takes the enemy's place at the time of the blow.
    if (!self->fighter->chargedSkillAim && enemy && enemy->GetCreatureObject())
        self->_chargedTargetPos = enemy->GetCreatureObject()->Pose().Position();
    self->fighter->SpendEnergyOnChargedAttack();
    self->UpdateEnergyBar();
    const std::string ownerId = self->fighter->id;
    const float castTime = self->GetChargedSkillCastTime();
    // The charging phase fills what the animation leaves of the cast: a cast of 2.5 seconds with
    // an animation of 0.8 charges for 1.7, and with _hitAtPercent at 0.5 the effect appears at
    // 2.1. A cast no longer than the animation skips charging.
    if (castTime > self->_attackAnimationDuration) co_await Charging(self, castTime - self->_attackAnimationDuration);
    self->PlayAttackAnimation(true);
    co_await WaitForSeconds(self->_attackAnimationDuration * self->_hitAtPercent);
    self->ShowHitEffect(true, ownerId);
    self->lastChargedAttackTime = Time::Real();
}

void BaseFighterController::StartChargedAttack() {
    // On the screen's host, so that it ends with the screen rather than landing on fighters that are gone.
    if (_fighterAnimator) SmartCoroutine::Start(_fighterAnimator.Get(), ChargedAttack(shared_from_this()));
    _attackingChanged = true;
    After(GetChargedSkillCastTime(), [](BaseFighterController& self) { self._attackingChanged = false; });
}

void BaseFighterController::PlayAttackAnimation(bool charged) {
    if (!animator || _attackAnimationName.empty()) return;
    const float wanted = charged ? GetChargedSkillCastTime() : fighter->mainSkillSpeed;
    float speed = _attackAnimationSpeed;
    if (wanted < _attackAnimationDuration && !Prefabs::creatures().IsModelMissing(fighter->name))
        speed = _attackAnimationDuration / wanted;
    animator->speed = speed;
    animator->Play(_attackAnimationName);
    if (std::abs(speed - 1) > 0.01f)
        After(_attackAnimationDuration / speed, [](BaseFighterController& self) {
            if (self.animator) self.animator->speed = 1;
        });
}

void BaseFighterController::ShowHitEffect(bool charged, const std::string& ownerId) {
    const auto enemy = _enemy.lock();
    // A blow is dropped when the enemy is gone or was cleared by MarkDead, when the creature has
    // changed since the attack began, or when the model is gone.
    if (!enemy || fighter->id != ownerId || !_creatureObject) return;
    const Template effect = GameEffects::Instance().GetAttackEffect(
        charged, fighter->type, charged ? fighter->chargedSkillQuality : fighter->mainSkillQuality,
        fighter->energySegments);
    if (!effect) return;
    GameObject* heightFrom = charged ? enemy->GetCreatureObject() : _creatureObject.Get();
    SightPlaceholder* sight =
        heightFrom ? heightFrom->FindInChildren<SightPlaceholder>(Search::IncludeInactive) : nullptr;
    GameObject& made = CreateEffect(effect, sight ? &sight->Object() : nullptr, _chargedTargetPos);
    if (auto* options = made.TryGet<FightEffectOptions>())
        options->Init(_creatureObject->Pose().Position(), charged, _chargedTargetPos, enemy, fighter->type,
                      charged ? fighter->chargedSkillAngle : fighter->mainSkillAngle,
                      charged ? fighter->chargedSkillTtl : fighter->mainSkillTtl);
    // Spent with this blow; left in place, it would also steer the next one.
    _chargedTargetPos.reset();
}

GameObject& BaseFighterController::CreateEffect(const Template& effect, GameObject* sight,
                                                std::optional<Vec3> targetPos) {
    GameObject& model = *_creatureObject;
    auto* marker = model.FindInParents<BattleWorldMarker>(Search::IncludeInactive);
    GameObject& made = effect.Instantiate(marker ? &marker->Object() : nullptr);
    made.Pose().SetRotation(model.Pose().Rotation());
    Vec3 at = targetPos ? *targetPos : model.Pose().Position();
    const auto* options = made.TryGet<FightEffectOptions>();
    if (options && options->moveOnGround)
        at.y = 0;
    else if (!targetPos && sight)
        at.y = sight->Pose().Position().y;
    made.Pose().SetPosition(at);
    made.SetActive(true);
    return made;
}

void BaseFighterController::OnHitReceived(bool charged, ElementType element, bool fullDmg) {
    if (IsDead()) return;
    if (_onHitAnimator) _onHitAnimator->Show();
    // Called before the model is checked, so the hit is reported even when there is no model to
    // show an impact on.
    _onHitReceived(charged, fullDmg);
    if (!_creatureObject) return;
    if (Template impact = GameEffects::Instance().GetImpact(element, !fullDmg)) {
        GameObject& made = impact.Instantiate(_creatureObject.Get());
        const auto* sight = _creatureObject->FindInChildren<SightPlaceholder>(Search::IncludeInactive);
        made.Pose().SetPosition(sight ? sight->Pose().Position()
                                      : _creatureObject->Pose().Position() + Vec3(0, 0.6f, 0));
        made.SetActive(true);
        made.DestroyAfter(2);
    }
}

void BaseFighterController::RefreshHpBar() {
    if (_ui && _ui->health) _ui->health->SetFillAmount(fighter->totalHp > 0 ? fighter->hp / fighter->totalHp : 0);
}

void BaseFighterController::UpdateEnergyBar() {
    if (_ui && _ui->energyBar) _ui->energyBar->UpdateEnergyBar(fighter->Energy, fighter->GetEnergyInSegment());
}

void BaseFighterController::MarkDead() {
    if (_creatureObject) _creatureObject->SetActive(false);
    if (_chargingEffect) _chargingEffect->SetActive(false);
    // Clearing the enemy also cancels a blow already under way, since ShowHitEffect returns when
    // it has none.
    _enemy.reset();
}

float AttackerController::GetChargedSkillCastTime() const {
    return fighter->chargedSkillSpeed;
}

// The defender's mind -------------------------------------------------------------------------------------------------

void DefenderController::Init(FighterInterface& ui, Ptr<FFightCreature> creature, ActResultInfoComponent& actInfo,
                              HitCallback onHitReceived, bool loaded) {
    // Comes first because it finds the host that ScheduleThink needs and sets the creature whose
    // segments the plan reads.
    BaseFighterController::Init(ui, std::move(creature), std::move(onHitReceived), loaded);
    _actInfo = actInfo;
    _plan.ThinkAboutChangedAttack(fighter->energySegments, UserProfile::config->defenderBaseAttackBeforeChargedMin,
                                  UserProfile::config->defenderBaseAttackBeforeChargedMax);
    ScheduleThink(ThinkTime);
}

float DefenderController::GetChargedSkillCastTime() const {
    // The defender's cast is longer by the hold time and the extra dodge time: 1.5, 0.5 and 0.3
    // make 2.3 seconds. ChargedAttack turns the extra into a longer charging phase, which gives
    // the opponent more warning.
    return fighter->chargedSkillSpeed + fighter->holdTimeForChargedSkill + UserProfile::avaUpdate->extraDodgeTime;
}

void DefenderController::SetPause(bool paused) {
    BaseFighterController::SetPause(paused);
    // Each pause and resume starts a chain of its own: this is what sets the defender's pace.
    Think();
}

void DefenderController::ScheduleThink(float seconds) {
    After(seconds, [](BaseFighterController& self) { static_cast<DefenderController&>(self).Think(); });
}

void DefenderController::Think() {
    // Each way out of Think schedules the next one, so a chain survives death, pauses and dodges
    // by asking again after ThinkTime; a new path that returns without scheduling would end the
    // chain.
    if (IsDead() || IsPaused() || dodging || IsAttacking()) return ScheduleThink(ThinkTime);
    const FConfig& config = *UserProfile::config;
    if (_plan.ThinkChargedAttack(*fighter, config.defenderBaseAttackBeforeChargedMin,
                                 config.defenderBaseAttackBeforeChargedMax)) {
        StartChargedAttack();
        if (_actInfo)
            _actInfo->ShowWithHighPriority(LocalizationManager::GetLocalizedValue(
                "key.battlePopup.chargedAttack", fighter->GetDisplayName(),
                LocalizationManager::GetLocalizedValue("skill.charge." + fighter->chargedSkill)));
        // Counted from the start of the cast, so the next thought waits until the whole cast is
        // over.
        return ScheduleThink(GetChargedSkillCastTime() + ThinkTime);
    }
    StartBaseAttack();
    ScheduleThink(fighter->mainSkillSpeed + ThinkTime);
}

} // namespace KorvelithGo
