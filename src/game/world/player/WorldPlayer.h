// The player's side of the world: the figure, the look, the portrait, the menu, the notices and the level-up panels.
#pragma once

namespace KorvelithGo {

/// Called by the world's Register.
void RegisterWorldPlayer();
/// The figure and the portrait of the world screen take a new look, if there is a world screen.
void ShowAppearanceOnWorld(int appearance);
void RegisterPlayerUpdates();

} // namespace KorvelithGo
