// A boost that a reward grants.
#pragma once

#include "protocol/gen/FRewardBuffBase.h"

namespace KorvelithGo {

class FRewardBuff final : public Gen::FRewardBuffBase {
public:
    std::string ToString() const override;
};

} // namespace KorvelithGo
