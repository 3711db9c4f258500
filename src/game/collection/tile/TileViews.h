// The view of the creature tile.
#pragma once

namespace KorvelithGo {

void RegisterTileViews();

} // namespace KorvelithGo
