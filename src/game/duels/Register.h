// The duel feature: the lobby, the contests on it, and what contest updates open of their own accord.
#pragma once

namespace KorvelithGo {

class DialogBehaviour;

void RegisterDuels();

namespace Duels {
/// Fetches the day's duels and opens the lobby with them, unless the dialog that asks has closed meanwhile.
void OpenLobby(DialogBehaviour& asker);
} // namespace Duels

} // namespace KorvelithGo
