// The views of the player's panels on the world screen.
#pragma once

namespace KorvelithGo {

class WorldContext;

/// The portrait and the menu button, over the map.
void BuildPlayerWidgets(WorldContext& world);
void RegisterPlayerViews();

} // namespace KorvelithGo
