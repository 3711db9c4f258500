// The timed effects on a player.
#pragma once

#include "sandbox/Call.h"

namespace sandbox {

/// One of the same type that still runs gets longer, and keeps the greater strength.
void AddBuff(Call& call, BuffType type, int percent, int64_t milliseconds);
/// Nothing unless it runs.
std::optional<int> BuffPercent(Call& call, BuffType type);
std::vector<Ptr<FBuff>> BuildBuffs(Call& call);

} // namespace sandbox
