// What the map's objects add to the game: their views, and the updates of stops, chests and wild creatures.
#pragma once

namespace KorvelithGo {

void RegisterWorldObjects();

} // namespace KorvelithGo
