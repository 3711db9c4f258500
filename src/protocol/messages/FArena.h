// The part of a building that is an arena or a library.
#pragma once

#include "protocol/gen/FArenaBase.h"

namespace KorvelithGo {

class FArena final : public Gen::FArenaBase {
public:
    FArena();

    bool IsProtected() const;

    double creationTime; ///< real seconds at which it arrived; not on the wire
};

} // namespace KorvelithGo
