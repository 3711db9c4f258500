// The views of the magic dialog, the recipe chooser and the altar.
#pragma once

namespace KorvelithGo {

void RegisterMagicViews();

} // namespace KorvelithGo
