// The views of the player's panels on the world screen.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class AvaSmallPanel;
class WorldContext;

/// The portrait in a corner of `widgets`.
AvaSmallPanel& BuildPortrait(GameObject& widgets);

/// The portrait and the menu button, over the map.
void BuildPlayerWidgets(WorldContext& world);
void RegisterPlayerViews();

} // namespace KorvelithGo
