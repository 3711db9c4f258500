// The clips of a figure.
#pragma once

#include "tools/art/figures/Rig.h"

namespace art {

/// Idle, Walk and Run, which the game blends at a common phase; LevelUp and Wave.
void AddMoves(Model& model, const Rig& rig);

} // namespace art
