// What changing a creature's resistance can give.
#pragma once

#include "protocol/gen/FResistModifyDetailsBase.h"

namespace KorvelithGo {

class FResistModifyDetails final : public Gen::FResistModifyDetailsBase {
public:
    int ResultResistMinPercent() const;
    int ResultResistMaxPercent() const;
};

} // namespace KorvelithGo
