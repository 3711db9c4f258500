/*
 * In the late frame, turns its pose towards the target's position.
 */
#include "game/catching/LookAtTarget.h"

#include "engine/core/Transform.h"

namespace KorvelithGo {

void LookAtTarget::OnLateFrame() {
    if (target) Pose().LookAt(target->Pose().Position());
}

} // namespace KorvelithGo
