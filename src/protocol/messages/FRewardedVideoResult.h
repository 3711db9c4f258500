// The answer to a report about a video.
#pragma once

#include "protocol/gen/FRewardedVideoResultBase.h"

namespace KorvelithGo {

class FRewardedVideoResult final : public Gen::FRewardedVideoResultBase {
public:
    FRewardedVideoResult() = default;
    /// Only announces a new offer; it cannot be encoded.
    explicit FRewardedVideoResult(Ptr<FRewardedVideoUpdate> offer) { rewardedVideoUpdate = std::move(offer); }
};

} // namespace KorvelithGo
