// The banner that counts the seven days of a streak of stop visits.
#pragma once

#include "shell/dialogs/IngameNotification.h"

#include <array>

namespace KorvelithGo {

class DailyStreakPanel final : public IngameNotification {
public:
    static constexpr Color Yellow = Color::Hex(0xFFBF14);
    static constexpr Color Gray = Color::Hex(0xC9C9C9);

    /// Lights the steps up to and including `index`, for as long as the configuration says.
    static void Show(int index);

    std::array<Ref<Graphic>, 7> images;
};

} // namespace KorvelithGo
