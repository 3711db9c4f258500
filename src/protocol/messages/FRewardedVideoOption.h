// One reward on offer, and how often it may be taken. A reference is what it is taken for: an arena, say.
#pragma once

#include "protocol/gen/FRewardedVideoOptionBase.h"

namespace KorvelithGo {

class FRewardedVideoOption final : public Gen::FRewardedVideoOptionBase {
public:
    int WatchedTodayByReference(const std::string& reference) const;
    /// Seconds until that count starts again.
    int ExpirationByReference(const std::string& reference) const;

    std::string ToString() const override;
};

} // namespace KorvelithGo
