// The duel feature: the lobby, the contests on it, and what contest updates open of their own accord.
#pragma once

namespace KorvelithGo {

void RegisterDuels();

namespace Duels {
/// Fetches the day's duels and opens the lobby with them.
void OpenLobby();
} // namespace Duels

} // namespace KorvelithGo
