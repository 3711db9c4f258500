// Empties everything that belongs to the account, so that the next one sees nothing of it.
#pragma once

#include "engine/core/Callback.h"

namespace KorvelithGo::SessionReset {

/// Runs `empty` at every reset from now on. One made with `Bind` lapses with its owner; an equal one is not added
/// again.
void Add(engine::Action empty);

/// Clears `UserProfile`, then `EventBus`, then runs what was added, in that order. One that throws is logged, and the
/// others still run.
void Run();

} // namespace KorvelithGo::SessionReset
