// Asks the player to choose an alliance.
#pragma once

#include "protocol/gen/FAllianceChooseRequestBase.h"

namespace KorvelithGo {

class FAllianceChooseRequest final : public Gen::FAllianceChooseRequestBase {
public:
    /// One attempt to open the choice. There is none once the user has an alliance, and another 3 seconds later while
    /// no dialog may open of its own accord; the session reset cancels those still to come. It must be held by a `Ptr`.
    /// Defined in state/Prompts.cpp.
    void TryShowChooseScreen();
};

} // namespace KorvelithGo
