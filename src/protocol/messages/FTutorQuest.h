// A tutorial quest. Each time stays 0 until that has happened.
#pragma once

#include "protocol/gen/FTutorQuestBase.h"

namespace KorvelithGo {

class FTutorQuest final : public Gen::FTutorQuestBase {
public:
    bool IsCompleted() const { return finishTime > 0; }
    bool IsNew() const { return !IsCompleted() && readTime == 0; }
    bool IsRewarded() const { return rewardAckTime > 0; }

    /// Defined in state/MessageTexts.cpp.
    std::optional<std::string> LocalizedElementName() const;
    std::string LocalizedName() const;
    std::string LocalizedDesc() const;
};

} // namespace KorvelithGo
