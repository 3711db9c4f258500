// The place where battles are fought: a sunny clearing with a ring of worn stone, broken pillars, boulders, trees and
// crystals around it, under a sky that melts into the fog.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

void BuildArenaScenery(GameObject& root);

} // namespace KorvelithGo
