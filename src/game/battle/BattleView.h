// The battle screen's objects: the arena with its two anchors, and the interface over it.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

void BuildBattleScreen(GameObject& root);

} // namespace KorvelithGo
