// The views of the arena feature: the arena and library dialog, the encounter dialog, the alliance choice and the
// list of owned buildings.
#pragma once

namespace KorvelithGo {

void RegisterArenaViews();
/// Called by the above.
void RegisterEncounterViews();

} // namespace KorvelithGo
