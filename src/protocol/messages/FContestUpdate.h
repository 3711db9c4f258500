// The whole state of the player's contest.
#pragma once

#include "protocol/gen/FContestUpdateBase.h"

namespace KorvelithGo {

class FContestUpdate final : public Gen::FContestUpdateBase {
public:
    bool IsPreparingStage() const { return stage == ContestStage::PREPARING; }
    bool IsProgressStage() const { return stage == ContestStage::PROGRESS; }
    bool IsCompletedStage() const { return stage == ContestStage::COMPLETED; }
};

} // namespace KorvelithGo
