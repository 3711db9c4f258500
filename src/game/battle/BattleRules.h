// The small rules of a fight that need no scene: the defender's plan, the reading of a finger, the cone of an area
// effect, the segments of the energy bar and the hit popup's text.
#pragma once

#include "protocol/Enums.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace KorvelithGo {

class FFightCreature;

/// When the defender casts its charged attack: after a number of filled segments and a number of base attacks.
struct DefenderPlan {
    int _segmentsForChangedAttack = 0;
    int _baseAttackLeftBeforeCharged = 0;

    /// Both inclusive; draws from the shared generator.
    void ThinkAboutChangedAttack(int energySegments, int baseAttacksMin, int baseAttacksMax);
    /// Answers whether to cast it now; may choose a new plan.
    bool ThinkChargedAttack(const FFightCreature& fighter, int baseAttacksMin, int baseAttacksMax);
};

/// What one pointer sample asks of the player's fighter.
enum class InputCommand { none, baseAttack, chargedAttack, dodgeLeft, dodgeRight };

/// The state of the finger on the battle screen. Points are pixels from the bottom left.
class AttackInput {
public:
    struct Screen {
        float width = 0, height = 0;
        float division = 0, topSwipe = 0, bottomSwipe = 0; ///< fractions of the height and of the width
    };
    struct Fighter {
        bool canCharge = false; ///< energy for it, and neither attack running
        bool attackingMain = false, attackingCharged = false, dodging = false;
        float holdTime = 0;
    };

    InputCommand ProcessInput(glm::vec2 point, bool began, bool ended, float frameTime, const Screen& screen,
                              const Fighter& fighter);
    /// Seconds held towards a charged attack; 0 once it is cast or the finger lifts.
    float HeldTime() const { return _acumTime; }

private:
    bool _pressed = false;
    glm::vec2 _firstPressPos{0}, _secondPressPos{0};
    float _acumTime = 0;
    bool _usedChargedSkill = false;
};

/// Degrees in [0, 360), clockwise from +z seen from above.
float YawOf(glm::vec3 direction);
/// The smallest angle between two yaws, so that 359 and 1 are 2 apart.
float YawDistance(float yaw1, float yaw2);
/// The full hit of an area effect lands while its target stands inside half the cone.
bool InsideCone(float effectYaw, float targetYaw, int angle);

/// The fill of each segment, from the head of the list (the last created) onward.
std::vector<float> SegmentFills(float energy, float energyInSegment, int segments);

/// Whether a dodge may start: never during another, never soon after one the other way.
bool DodgeAllowed(bool dodgeLeft, bool dodging, float now, float leftEnded, float rightEnded, float oppositeTimeout);

/// The popup over a creature hit at full strength: the hitter's element factor, and the resistance of the one hit.
/// Empty when neither applies.
std::string HitPopupText(const FFightCreature& hitter, const FFightCreature& hit);

} // namespace KorvelithGo
