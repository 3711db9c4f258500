// Creatures that the player owns. Two lists are equal in any order.
#pragma once

#include "protocol/gen/FUserCreaturesListBase.h"

namespace KorvelithGo {

class FUserCreaturesList final : public Gen::FUserCreaturesListBase {
public:
    std::string ToString() const override;
};

} // namespace KorvelithGo
