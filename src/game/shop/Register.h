// What the coin shop adds to the game.
#pragma once

namespace KorvelithGo {

void RegisterShop();

} // namespace KorvelithGo
