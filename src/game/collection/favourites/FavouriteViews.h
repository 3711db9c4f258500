// The chips of the favourite groups, as the creature details lay them over the model's stage.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo {

class FavoriteGroupSelector;

kit::Node FavoriteGroupStack(Ref<FavoriteGroupSelector>& field);

} // namespace KorvelithGo
