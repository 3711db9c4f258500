// The user's values that are kept in the stored settings.
#pragma once

#include "util/SavableValue.h"

#include <cstdint>

namespace KorvelithGo {

struct ClientSettings {
    /// The date of the newest news that the player has looked at.
    SavableValue<std::int64_t> freshNews{"Pavmire.QuillomarInfoPanel.freshNews", 0};
};

} // namespace KorvelithGo
