/*
 * Holds the battle's rules as small calculations apart from the screen: when a defender uses its
 * charged attack, what a touch means, angles, energy bars, dodge limits and hit texts.
 * DefenderPlan and AttackInput keep state between calls, so each belongs to one fighter and its
 * calls must come in order; the free functions depend on their arguments and, for the texts, on
 * the localization.
 */
#include "game/battle/BattleRules.h"

#include "protocol/messages/FFightCreature.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "util/Log.h"
#include "util/Rnd.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace KorvelithGo {

void DefenderPlan::ThinkAboutChangedAttack(int energySegments, int baseAttacksMin, int baseAttacksMax) {
    // The upper bound is at least 1, so that a fighter with no segments doesn't turn the range
    // round.
    const int segments[] = {1, std::max(1, energySegments)};
    const int attacks[] = {baseAttacksMin, baseAttacksMax};
    _segmentsForChangedAttack = Rnd::FromRange(segments);
    _baseAttackLeftBeforeCharged = Rnd::FromRange(attacks);
    Log::d(fmt::format("Defender think about changed attack: wait_segments={0}, baseAttackBeforeCharged={1}",
                       _segmentsForChangedAttack, _baseAttackLeftBeforeCharged));
}

// Answers whether to charge now, and counts down by being called. With a wait of 2 segments of 25
// and 2 base attacks left, nothing happens below 50 energy; then two calls return false and the
// third may return true.
bool DefenderPlan::ThinkChargedAttack(const FFightCreature& fighter, int baseAttacksMin, int baseAttacksMax) {
    if (fighter.Energy < fighter.GetEnergyInSegment() * float(_segmentsForChangedAttack)) return false;
    // The wait is met once per plan; at zero, later energy losses don't bring it back.
    _segmentsForChangedAttack = 0;
    if (_baseAttackLeftBeforeCharged > 0) {
        --_baseAttackLeftBeforeCharged;
        return false;
    }
    if (fighter.IsEnoughEnergyForChargedAttack()) return true;
    // Too little energy at the end of the countdown discards the plan and draws a new one.
    ThinkAboutChangedAttack(fighter.energySegments, baseAttacksMin, baseAttacksMax);
    return false;
}

InputCommand AttackInput::ProcessInput(glm::vec2 point, bool began, bool ended, float frameTime, const Screen& screen,
                                       const Fighter& fighter) {
    // A touch already under way when the first call comes also counts as a press, with its swipe
    // measured from here.
    if (began || !_pressed) {
        _firstPressPos = point;
        _pressed = true;
        _usedChargedSkill = false;
        return InputCommand::none;
    }
    const bool upper = point.y > screen.division * screen.height;
    // Time spent in the lower part, or while charging isn't possible, is not added, but it doesn't
    // clear what was gathered either.
    if (upper && fighter.canCharge) {
        _acumTime += frameTime;
        if (_acumTime > fighter.holdTime) {
            _acumTime = 0;
            _usedChargedSkill = true;
            return InputCommand::chargedAttack;
        }
    }
    if (!ended) return InputCommand::none;
    _pressed = false;
    // The release that follows a charged attack must not also count as a tap or swipe.
    if (_usedChargedSkill) return InputCommand::none;
    _acumTime = 0;
    _secondPressPos = point;

    // A share of the width: 0.1 on a screen 1000 wide asks for more than 100 sideways.
    const float needed = (upper ? screen.topSwipe : screen.bottomSwipe) * screen.width;
    if (std::abs(_secondPressPos.x - _firstPressPos.x) > needed && !fighter.dodging) {
        glm::vec2 movement = _secondPressPos - _firstPressPos;
        const float length = glm::length(movement);
        movement = length < 0.00001f ? glm::vec2(0) : movement / length;
        // Less than 0.5 of the unit vector upwards or downwards means within 30 degrees of
        // horizontal: (-120, 40) becomes about (-0.95, 0.32) and dodges left. A steeper swipe
        // falls through to the base attack test.
        if (std::abs(movement.y) < 0.5f && movement.x < -0.5f) return InputCommand::dodgeLeft;
        if (std::abs(movement.y) < 0.5f && movement.x > 0.5f) return InputCommand::dodgeRight;
    }
    if (!fighter.attackingMain && upper && !fighter.attackingCharged) return InputCommand::baseAttack;
    return InputCommand::none;
}

// Degrees from the z axis towards x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float YawOf(glm::vec3 direction) {
    float yaw = std::atan2(direction.x, direction.z) * 57.29578f;
    if (yaw < 0) yaw += 360;
    // A tiny negative angle plus 360 can round to 360 itself, which has to become 0.
    if (yaw >= 360) yaw -= 360;
    return yaw;
}

// Takes the shorter way round: 350 and 10 are 20 apart, not 340.
float YawDistance(float yaw1, float yaw2) {
    const float difference = std::fmod(std::abs(yaw1 - yaw2), 360.0f);
    return std::min(difference, 360 - difference);
}

// The angle is the full width and its edge is outside: a cone of 60 takes 29 but not 30.
bool InsideCone(float effectYaw, float targetYaw, int angle) {
    return YawDistance(effectYaw, targetYaw) < float(angle) * 0.5f;
}

// Fills the segments in order: 70 energy in 3 segments of 50 gives 1, 0.4 and 0. A segment size of
// zero gives empty bars instead of a division by zero.
std::vector<float> SegmentFills(float energy, float energyInSegment, int segments) {
    std::vector<float> fills;
    float rest = energy;
    for (int i = 0; i < segments; ++i) {
        fills.push_back(rest <= 0 || !(energyInSegment > 0) ? 0 : std::min(rest, energyInSegment) / energyInSegment);
        rest -= energyInSegment;
    }
    return fills;
}

// Only the opposite side has a waiting time. With a timeout of 0.5 and a right dodge ended at 10,
// a left one is refused at 10.25 and allowed at 10.5. An end time of zero or less sets no wait.
bool DodgeAllowed(bool dodgeLeft, bool dodging, float now, float leftEnded, float rightEnded, float oppositeTimeout) {
    if (dodging) return false;
    const float oppositeEnded = dodgeLeft ? rightEnded : leftEnded;
    return oppositeEnded <= 0 || now - oppositeEnded >= oppositeTimeout;
}

// Empty when no element rule applies. A factor of 1.25 is passed on as 25, one of 0.75 as -25.
std::string HitPopupText(const FFightCreature& hitter, const FFightCreature& hit) {
    const std::string element = LocalizedTitles::Element(hitter.type);
    std::string text;
    // The factor shown is the one the damage used: the hitter's.
    if (hitter.increasedDmgTo == hit.type)
        text = LocalizationManager::GetLocalizedValue("key.battlePopup.strongHit", element,
                                                      (hitter.rightElementAttackCoef - 1) * 100);
    else if (hitter.decreasedDmgTo == hit.type)
        text = LocalizationManager::GetLocalizedValue("key.battlePopup.weakHit", element,
                                                      (hitter.wrongElementAttackCoef - 1) * 100);
    if (hit.resistFor == hitter.type && hit.resistCoef < 1) {
        // Rounded because a product such as (1 - 0.8) * 100 can fall just short of 20, and the
        // cast alone would make it 19.
        const int percent = int(std::nearbyint((1 - hit.resistCoef) * 100));
        // A resistance alone takes the first line, so that the popup stands where every other one does.
        if (!text.empty()) text += "\n";
        text += LocalizationManager::GetLocalizedValue("key.battlePopup.resist", element, percent);
    }
    return text;
}

} // namespace KorvelithGo
