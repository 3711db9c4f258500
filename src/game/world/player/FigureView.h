// The player's figure on the world screen: its walk, its model's place, the activation ring and the level-up burst.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class AvatarController;

void BuildFigure(GameObject& avatar, AvatarController& controller);

} // namespace KorvelithGo
