// The arena feature: arenas and libraries, their defenders and attackers, the owned buildings, encounters and the
// alliance choice.
#pragma once

#include "protocol/Forward.h"

#include <optional>

namespace KorvelithGo {

void RegisterArena();

namespace Arenas {
/// The building whose dialog is open, for the world refresh to ask about; none while no dialog is open.
Ptr<FArenaDetails> OpenBuilding();
/// Closes the open dialog, as a finished arena battle does.
void CloseDialog();
void ShowActiveObjects();
} // namespace Arenas

} // namespace KorvelithGo
