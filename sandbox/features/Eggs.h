// What other features ask of the eggs: a reward's golden egg, kept with the player's eggs.
#pragma once

#include "protocol/Forward.h"
#include "sandbox/Call.h"

namespace sandbox {

/// Keeps a golden egg whose creature the player chooses, ready to open, and returns its announcement.
Ptr<FHatchedEggs> KeepGoldenEgg(Call& call);

} // namespace sandbox
