// Distance credited as walked.
#pragma once

#include "protocol/gen/FLootItemDistanceBase.h"

namespace KorvelithGo {

class FLootItemDistance final : public Gen::FLootItemDistanceBase {
public:
    std::string ToString() const override;
};

} // namespace KorvelithGo
