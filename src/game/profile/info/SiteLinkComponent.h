// A button behaviour that opens the game's web site in the system's browser.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class SiteLinkComponent final : public Component {
public:
    void OnClick();

    /// Listens to the button on its own object.
    void OnCreate() override;
};

} // namespace KorvelithGo
