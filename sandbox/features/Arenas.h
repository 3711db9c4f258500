// What other features ask of the arenas' record: the libraries that the player holds.
#pragma once

#include "sandbox/Call.h"

namespace sandbox {

/// Whether a library of the player's is ready for a remaster: held, its points gathered and its rest over.
bool LibraryReady(Call& call);
/// After a remaster there: the points start afresh, and the library rests.
void RestLibrary(Call& call);

} // namespace sandbox
