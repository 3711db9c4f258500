// The emblems of the game's badges: one shape for each kind of bonus, drawn in cream over any tint.
#pragma once

#include "tools/art/Svg.h"

#include <string>
#include <string_view>
#include <utility>

namespace art {

/// About 100 across, round the origin; `tint` colours its inner details. Throws for an unknown kind.
Svg Emblem(std::string_view kind, Color tint);
/// "emblem/tint", as the data files write a look.
std::pair<std::string, Color> Look(const std::string& look);

} // namespace art
