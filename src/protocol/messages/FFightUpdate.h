// The line-up of a fight.
#pragma once

#include "protocol/gen/FFightUpdateBase.h"

namespace KorvelithGo {

class FFightUpdate final : public Gen::FFightUpdateBase {
public:
    std::string ToString() const override;
};

} // namespace KorvelithGo
