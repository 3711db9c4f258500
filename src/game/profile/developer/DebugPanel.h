// For developers and testers: a page of buttons, each asking the server's developer service to change the player.
#pragma once

#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

#include "protocol/Enums.h"

#include <array>
#include <span>

namespace KorvelithGo {

class DebugPanel final : public DialogBehaviour {
public:
    struct Command {
        std::string_view name; ///< the button's, and what it says
        void (*run)();
    };
    /// In the order of the page.
    static std::span<const Command> Commands();

    static constexpr std::array Eggs{ItemType::EGG_KM_2, ItemType::EGG_KM_5, ItemType::EGG_KM_10};
};

} // namespace KorvelithGo
