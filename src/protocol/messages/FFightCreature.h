// A fighter of either side.
#pragma once

#include "protocol/gen/FFightCreatureBase.h"

namespace KorvelithGo {

class FFightCreature final : public Gen::FFightCreatureBase {
public:
    /// Defined in state/MessageTexts.cpp.
    std::string GetDisplayName() const;
};

} // namespace KorvelithGo
