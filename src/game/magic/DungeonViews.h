// The view of the dungeon's trader.
#pragma once

namespace KorvelithGo {

void RegisterDungeonViews();

} // namespace KorvelithGo
