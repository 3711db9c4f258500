// The whole state of the player's contest.
#pragma once

#include "engine/core/Routine.h"
#include "protocol/gen/FContestUpdateBase.h"

namespace KorvelithGo {

class FContestUpdate final : public Gen::FContestUpdateBase {
public:
    bool IsPreparingStage() const { return stage == ContestStage::PREPARING; }
    bool IsProgressStage() const { return stage == ContestStage::PROGRESS; }
    bool IsCompletedStage() const { return stage == ContestStage::COMPLETED; }

    // Defined in state/ContestPrompts.cpp.

    /// The duel screen is the full screen shown, in contest mode.
    static bool IsContestScreenShown();
    /// Opens the contest screen as soon as the screens allow it, trying again every half second.
    void ShowContestScreenWithRetry();
    void ShowContestScreen();

    /// The pending retry of `ShowContestScreenWithRetry`, one for all contest updates. The next update and the
    /// session reset stop it.
    static inline engine::RoutineHandle showContestScreenCoroutine;
};

} // namespace KorvelithGo
