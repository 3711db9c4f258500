// The views of the potion chooser, and the strip that names what a chooser of creatures is for.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo {

void RegisterHealViews();
/// The strip above a chooser that names what the chosen creature is for, hidden until a chooser fills it.
kit::Node HealTitle();

} // namespace KorvelithGo
