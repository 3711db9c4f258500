// Marks a call into a feature that does not exist yet. Reaching it is an error.
#pragma once

#include "util/Log.h"

#include <fmt/format.h>

namespace KorvelithGo {

inline void NotBuiltYet(std::string_view feature, std::source_location where = std::source_location::current()) {
    Log::e(fmt::format("Not built yet: {} ({}:{})", feature, Log::GetFileName(where.file_name()), where.line()));
}

} // namespace KorvelithGo
