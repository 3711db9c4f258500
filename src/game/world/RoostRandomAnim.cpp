/*
 * Sets Exp or Exp2 by a random draw once 9 seconds have passed since enabling or the last draw.
 */
#include "game/world/RoostRandomAnim.h"

#include "engine/animation/Animator.h"
#include "util/Rnd.h"

namespace KorvelithGo {

void RoostRandomAnim::OnEnable() {
    _awakeTime = Time::Real();
}

void RoostRandomAnim::OnFrame() {
    if (Time::Real() - _awakeTime < Interval) return;
    if (animator) animator->SetTrigger(Rnd::NextInt(10) < 5 ? "Exp" : "Exp2");
    _awakeTime = Time::Real();
}

} // namespace KorvelithGo
