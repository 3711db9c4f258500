// The world feature: the map around the player, what stands on it, and the screen that shows it.
#pragma once

namespace KorvelithGo {

/// Once a process, from src/app.
void RegisterWorld();

} // namespace KorvelithGo
