// The views of the duel lobby and of the contest panels on it.
#pragma once

namespace KorvelithGo {

void RegisterDuelViews();

} // namespace KorvelithGo
