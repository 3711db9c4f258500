// What altars, dungeons, stop personalization and the radar add to the game.
#pragma once

namespace KorvelithGo {

void RegisterMagic();

} // namespace KorvelithGo
