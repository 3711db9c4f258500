// The views of the creature details screen and of its panel.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo {

void RegisterDetailsViews();

/// How far below the top of the screen the creature's picture ends, in the canvas's units.
float DetailsPictureFoot();

/// A creature's model on a stage of its own, which a sideways drag turns and a tap answers.
kit::Node TurnableModel(Ref<GameObject>& container, Action onClick);

} // namespace KorvelithGo
