// The daily quest, or the wait for the next one.
#pragma once

#include "protocol/gen/FDailyQuestBase.h"

namespace KorvelithGo {

class FDailyQuest final : public Gen::FDailyQuestBase {
public:
    bool IsEmpty() const { return !id; }
};

} // namespace KorvelithGo
