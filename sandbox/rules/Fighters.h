// The fighters of every battle, made from the creatures' descriptions.
#pragma once

#include "sandbox/Prelude.h"

namespace sandbox {

/// Its skills, with the timings of the fights' data file.
Ptr<FFightCreature> Fighter(const FUserCreature& creature, bool attacker);

} // namespace sandbox
