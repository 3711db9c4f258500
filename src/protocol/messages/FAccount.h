// The answer to signing in.
#pragma once

#include "protocol/gen/FAccountBase.h"

namespace KorvelithGo {

class FAccount final : public Gen::FAccountBase {
public:
    /// Makes it the signed-in account. Defined in state/StateUpdates.cpp.
    void Handle() const;
};

} // namespace KorvelithGo
