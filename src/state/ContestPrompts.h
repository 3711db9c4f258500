// What contest updates bring up of their own accord: the contest screen, and the monthly award.
#pragma once

#include "protocol/Forward.h"

#include <memory>

namespace KorvelithGo {

/// What the contest rules ask of the screens. The duel feature answers it, and plugs it in for the process.
class ContestScreens {
public:
    virtual ~ContestScreens() = default;

    /// Until one is plugged in, contest updates and awards only log that their screens are missing.
    static void Plug(std::unique_ptr<ContestScreens> screens);

    /// The duel screen is the full screen shown, in contest mode.
    virtual bool IsContestScreenShown() const = 0;
    virtual bool CanShowSuddenDialog() const = 0;
    /// The battle screen is the full screen shown.
    virtual bool IsBattleScreenShown() const = 0;
    /// To the contest controller, when there is one; it also leaves the contest screen when the update says so.
    virtual void HandleContestUpdate(const Ptr<FContestUpdate>& update) = 0;
    /// Shows the duel screen behind a fade, and puts it in contest mode with the update.
    virtual void ShowContestScreen(const Ptr<FContestUpdate>& update) = 0;
    /// Opens the award panel behind the full-screen flash.
    virtual void ShowAwardScreen(const Ptr<FContestRatingAward>& award) = 0;
};

/// Registers the handlers of both updates, and stops their pending prompts at every session reset, so that none
/// opens for the next user.
void RegisterContestPrompts();

} // namespace KorvelithGo
