// The player's side of the world: the figure, the look, the notices and the level-up panels.
#pragma once

namespace KorvelithGo {

/// Called by the world's Register.
void RegisterWorldPlayer();

} // namespace KorvelithGo
