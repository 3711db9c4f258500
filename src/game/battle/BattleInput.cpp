/*
 * Each frame, turns the player's touch into attacks or dodge events, and turns the defender
 * towards the player's creature. The attacker side hands the pointer and the fighter's state to
 * AttackInput and acts on the one command that comes back: attacks start on the fighter directly,
 * dodges go out on the event bus. The defender side remembers the start, goal and time of the
 * current turn between frames. Both hold weak pointers to the fighters and do nothing once these
 * are gone.
 */
#include "game/battle/BattleInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/battle/Fighters.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FFightCreature.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"
#include "util/ScreenHelper.h"

namespace KorvelithGo {

void AttackerInputController::OnFrame() {
    const auto fighter = attacker.lock();
    if (!fighter || !fighter->GetFighter() || fighter->IsDead() || fighter->IsPaused() || fighter->dodging) return;
    if (ScreenHelper::IsPointerOverUI()) return;
    const Touch& touch = Input::Pointer();
    if (!touch.wentDown && !touch.wentUp && !touch.held) return;

    const FConfig& config = *UserProfile::config;
    const AttackInput::Screen screen{.width = Screen::Width(),
                                     .height = Screen::Height(),
                                     .division = config.screenDifferentSwipeDivision,
                                     .topSwipe = config.topSwipeScreenPart,
                                     .bottomSwipe = config.bottomSwipeScreenPart};
    const FFightCreature& creature = *fighter->GetFighter();
    // The hold grows only while canCharge is true, so a running attack stops the charge even when
    // there is energy for it.
    const AttackInput::Fighter state{.canCharge = creature.IsEnoughEnergyForChargedAttack() && !fighter->IsAttacking(),
                                     .attackingMain = fighter->IsAttackingMain(),
                                     .attackingCharged = fighter->IsAttackingCharged(),
                                     .dodging = fighter->dodging,
                                     .holdTime = creature.holdTimeForChargedSkill};
    // Taken before ProcessInput, which clears the held time when it casts: with a hold time of
    // 0.5, 0.49 held and a frame of 0.02, the ring still gets 0.51.
    const float heldBefore = _input.HeldTime();
    const InputCommand command =
        _input.ProcessInput(touch.position, touch.wentDown, touch.wentUp, Time::Delta(), screen, state);
    // The frame that casts gives the ring the whole hold, so that it closes before it goes.
    const float held = command == InputCommand::chargedAttack ? heldBefore + Time::Delta() : _input.HeldTime();
    if (chargeBar && held > heldBefore) chargeBar->UpdateValue(held, state.holdTime);
    switch (command) {
    case InputCommand::chargedAttack:
        EventBus::ARENA_DODGE.Dispatch(std::nullopt);
        fighter->StartChargedAttack();
        break;
    case InputCommand::baseAttack:
        EventBus::ARENA_DODGE.Dispatch(std::nullopt);
        fighter->StartBaseAttack();
        break;
    case InputCommand::dodgeLeft: EventBus::ARENA_DODGE.Dispatch(true); break;
    case InputCommand::dodgeRight: EventBus::ARENA_DODGE.Dispatch(false); break;
    case InputCommand::none: break;
    }
}

void DefenderInputController::OnFrame() {
    const auto enemy = defender.lock();
    const auto player = attacker.lock();
    if (!enemy || !player || !enemy->GetFighter()) return;
    GameObject *own = enemy->GetCreatureObject(), *target = player->GetCreatureObject();
    if (!own || !target) return;
    const FFightCreature& creature = *enemy->GetFighter();
    const double now = Time::Real(), sinceCharged = now - enemy->lastChargedAttackTime;
    const float settle = AfterChargedAttackStateDuration + PostChargedAttackStateDuration;
    if (enemy->IsAttackingMain() && !creature.mainSkillAim) return;
    // Without aim, a charged attack may still turn for its first 0.35 seconds; after that the
    // direction is fixed.
    if (enemy->IsAttackingCharged() && !creature.chargedSkillAim && sinceCharged > settle) return;

    Transform& pose = own->Pose();
    Vec3 direction = target->Pose().Position() - pose.Position();
    direction.y = 0;
    const Quat wanted = LookRotation(direction);
    // Within one degree the turn is over; zero marks that none is running, so the next one records
    // a fresh start.
    if (YawDistance(pose.Euler().y, YawOf(direction)) <= 1) {
        _startRotationTime = 0;
        return;
    }
    // The absolute value is needed because a quaternion and its negative are the same rotation. A
    // goal that moved restarts the timed turn from the current pose.
    if (_startRotationTime == 0 || std::abs(glm::dot(wanted, _startTargetRotation)) <= 0.999999f) {
        _startRotationTime = now;
        _startTargetRotation = wanted;
        _startRotation = pose.Rotation();
    }
    if (sinceCharged < AfterChargedAttackStateDuration) return pose.SetRotation(Slerp(pose.Rotation(), wanted, 0.1f));
    if (sinceCharged < settle) return pose.SetRotation(wanted);
    const bool aiming = (enemy->IsAttackingMain() && creature.mainSkillAim) ||
                        (enemy->IsAttackingCharged() && creature.chargedSkillAim);
    // With a dodgeMoveTime of 0.5, a turn begun 0.2 seconds ago stands at 0.4 of the way. Aimed
    // attacks face the target at once, as does a time of zero, which would otherwise be a divisor.
    const float share = aiming || !(creature.dodgeMoveTime > 0)
                            ? 1.0f
                            : std::min(1.0f, float(now - _startRotationTime) / creature.dodgeMoveTime);
    pose.SetRotation(Slerp(_startRotation, wanted, share));
}

} // namespace KorvelithGo
