// The one question about the build that only the server can answer.
#pragma once

#include "util/Prelude.h"

#include <string>

namespace KorvelithGo::OptionUtils {

/// The client version that the server pairs with our protocol; "-1" for any failure.
Routine ReadClientVersionFromServer(Callback<void(const std::string&)> onReceive);

} // namespace KorvelithGo::OptionUtils
