// The rewards on offer for watching a video.
#pragma once

#include "protocol/gen/FRewardedVideoUpdateBase.h"

namespace KorvelithGo {

class FRewardedVideoUpdate final : public Gen::FRewardedVideoUpdateBase {
public:
    std::string ToString() const override;
};

} // namespace KorvelithGo
