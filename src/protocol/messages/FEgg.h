// An egg, in an incubator or not.
#pragma once

#include "protocol/gen/FEggBase.h"

namespace KorvelithGo {

class FEgg final : public Gen::FEggBase {
public:
    /// Defined in state/MessageTexts.cpp.
    std::string GetProgressTxt() const;
};

} // namespace KorvelithGo
