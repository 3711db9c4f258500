// Delayed actions that belong to the signed-in account, so that none of them reaches the next one.
#pragma once

#include "engine/core/Callback.h"

namespace KorvelithGo::SessionTimers {

/// Runs `action` once, `seconds` from now (a frame at the least), on the global host of routines, unless the session
/// reset comes first.
void After(float seconds, engine::Action action);

/// Cancels every action still waiting. `RegisterStateUpdates` joins it to the session reset.
void CancelAll();

} // namespace KorvelithGo::SessionTimers
