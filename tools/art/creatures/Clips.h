// How creatures move. One set of clips serves every body plan, through whichever bones the rig has.
#pragma once

#include "tools/art/creatures/Figure.h"

namespace art {

/// The phase of the attack at which it lands.
inline constexpr float attackHitPhase = 0.5f;

void AddClips(Model& model, const Rig& rig);

} // namespace art
