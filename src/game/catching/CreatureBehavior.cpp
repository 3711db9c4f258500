/*
 * Runs the creature's own moves as a loop of timed routines: each Think may roll for an attack or
 * a jump, then starts a wait that ends in the next Think. Init supplies the creature's data and
 * the attack callback, while OnEnable finds the animator and starts the loop. An attack is marked
 * in two places, _attacking here and Attacking on the sight component where one is found, and
 * EndAttack clears both.
 */
#include "game/catching/CreatureBehavior.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "game/catching/SightComponent.h"
#include "protocol/messages/FCatchingConfig.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FConfig.h"
#include "shell/audio/SoundManager.h"
#include "state/UserProfile.h"

#include <cctype>

namespace KorvelithGo {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

void CreatureBehavior::Init(Ptr<FCatchingCreature> catchingCreature, Action onAttack) {
    _catchingCreature = std::move(catchingCreature);
    _onAttack = std::move(onAttack);
    const bool calmed = _catchingCreature->feedFoodType == ItemType::FOOD_CALM_DOWN;
    // With 30 seconds left at time 100 the creature stays calm until 130; otherwise the limit is
    // the present moment, so it may act at once.
    _calmDownExpirationTime = Time::Real() + (calmed ? _catchingCreature->feedLeftTime : 0);
}

void CreatureBehavior::SetCalmDownTime(float seconds) {
    _calmDownExpirationTime = Time::Real() + seconds;
}

void CreatureBehavior::OnEnable() {
    _animator = Object().TryGet<Animator>();
    if (!_animator) return;
    // The wait of one second also lets the loop below fill in the clip lengths before the first
    // Think reads them.
    StartRoutine(ThinkAfter(1));
    for (const auto& clip : _animator->Clips()) {
        const std::string name = Lower(clip->name);
        if (name == "attack") _expLength = clip->length;
        if (name == "jump") _jumpLength = clip->length;
    }
}

void CreatureBehavior::OnDisable() {
    // The step that ends an attack dies with the object, so hiding the creature mid-attack ends it here.
    if (_attacking) EndAttack();
}

SightComponent* CreatureBehavior::Sight() const {
    // Searching from the parent also finds a ring that hangs beside the model, even an inactive
    // one.
    GameObject* holder = Object().Parent() ? Object().Parent() : &Object();
    return holder->FindInChildren<SightComponent>(Search::IncludeInactive);
}

void CreatureBehavior::EndAttack() {
    _attacking = false;
    if (SightComponent* sight = Sight()) sight->Attacking = false;
}

void CreatureBehavior::Think() {
    // Returning here schedules nothing, so the loop ends until OnEnable starts it again.
    if (!_catchingCreature || !enabledBehavior) return;
    const FCatchingCreature& creature = *_catchingCreature;
    const FConfig& config = *UserProfile::config;
    const FCatchingConfig* catching = creature.catching.Get();
    float attackChance = 0, jumpChance = 0, cooldown = 0;
    if (creature.aggressive) {
        attackChance = config.aggressiveChanceToAttack;
        jumpChance = config.aggressiveChanceToJump;
        cooldown = config.aggressiveChancesCooldownTime;
    } else if (catching) {
        attackChance = catching->chanceToAttack;
        jumpChance = catching->chanceToJump;
        cooldown = catching->moveCheckCooldownSeconds;
    }
    if (creature.calm) attackChance = jumpChance = 0;

    float delay = 0;
    if (Time::Real() >= _calmDownExpirationTime) {
        Random& random = Random::Shared();
        // The jump has its own roll, made only when the attack's fails: with chances of 0.2 and
        // 0.5 a jump comes in 0.8 * 0.5 = 0.4 of the cases.
        if (random.Value() < attackChance) {
            _animator->SetTrigger("Attack");
            SoundManager::PlaySound(SoundResources::monster_agression);
            delay = _expLength;
            // The ring may not be under the model yet: the attack goes on without it.
            if (SightComponent* sight = Sight()) sight->Attacking = true;
            _attacking = true;
            StartRoutine(EndAttackAfter(delay));
            if (_onAttack) _onAttack();
        } else if (random.Value() < jumpChance) {
            _animator->SetTrigger("Jump");
            SoundManager::PlaySound(SoundResources::monster_jump);
            delay = _jumpLength;
            StartRoutine(LandAfter(delay));
        }
    }
    // The cooldown counts from the end of the move: an attack of 2 seconds and a cooldown of 3 put
    // the next Think 5 seconds away.
    StartRoutine(ThinkAfter(delay + cooldown));
}

Routine CreatureBehavior::ThinkAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    Think();
}

Routine CreatureBehavior::EndAttackAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    EndAttack();
}

Routine CreatureBehavior::LandAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    SoundManager::PlaySound(SoundResources::monster_fall);
}

bool CreatureBehavior::CanCatch() const {
    // This asks the animator's state and not _attacking; without an animator the creature can
    // always be caught.
    return !_animator || _animator->CurrentState() != "Attack";
}

} // namespace KorvelithGo
