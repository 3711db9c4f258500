/*
 * Decides when contest updates and rating awards may open their screens. An update goes straight
 * to a contest screen that is already shown; otherwise, if it asks for the screen, it tries to
 * open it and tries again every half second until it can. An award waits one second and then has a
 * single try. The routines that wait are kept in handles, so that a session reset can stop them.
 */
#include "state/ContestPrompts.h"

#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FContestRatingAward.h"
#include "protocol/messages/FContestUpdate.h"
#include "state/SessionReset.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace KorvelithGo {
namespace {

constexpr float contestScreenRetrySeconds = 0.5f;
constexpr float awardDelaySeconds = 1;

std::unique_ptr<ContestScreens> plugged;
std::vector<RoutineHandle> awardsWaiting;

/// The duel feature plugs them in when the game registers its features; a run without them logs the fault.
ContestScreens* Screens() {
    if (!plugged) Log::e("No contest screens are plugged in");
    return plugged.get();
}

void StopContestScreenRetry() {
    // The handle is emptied as it is taken, so a second call has no old routine to stop.
    SmartCoroutine::StopGlobal(std::exchange(FContestUpdate::showContestScreenCoroutine, {}));
}

void StopPrompts() {
    StopContestScreenRetry();
    for (const RoutineHandle& award : std::exchange(awardsWaiting, {}))
        SmartCoroutine::StopGlobal(award);
}

bool IsFightRunning() {
    return UserProfile::arenaFight || UserProfile::encounter || UserProfile::wizardFight;
}

void OnContestUpdate(const Ptr<FContestUpdate>& update) {
    // A newer update ends the retries of the older one, even when it does not ask for the screen
    // itself.
    StopContestScreenRetry();
    ContestScreens* screens = Screens();
    if (!screens) return;
    if (FContestUpdate::IsContestScreenShown()) return screens->HandleContestUpdate(update);
    if (update->showContestScreen) update->ShowContestScreenWithRetry();
}

void OnContestRatingAward(const Ptr<FContestRatingAward>& award) {
    // Finished waits are swept out here, so the list holds no more than the awards still pending.
    std::erase_if(awardsWaiting, [](const RoutineHandle& waiting) { return !waiting.IsRunning(); });
    awardsWaiting.push_back(
        SmartCoroutine::DelayedExecuteGlobal([award] { award->TryShowAwardScreen(); }, awardDelaySeconds));
}

} // namespace

void ContestScreens::Plug(std::unique_ptr<ContestScreens> screens) {
    plugged = std::move(screens);
}

bool FContestUpdate::IsContestScreenShown() {
    return plugged && plugged->IsContestScreenShown();
}

void FContestUpdate::ShowContestScreenWithRetry() {
    if (IsContestScreenShown()) return;
    ContestScreens* screens = Screens();
    if (!screens) return;
    // On the battle screen it is enough that no fight is running, even if sudden dialogs are not
    // allowed there.
    if (screens->CanShowSuddenDialog() || (screens->IsBattleScreenShown() && !IsFightRunning())) {
        // The handle is dropped, not stopped, because the routine it names may be the one running
        // this call.
        showContestScreenCoroutine = {};
        return ShowContestScreen();
    }
    // The waiting routine shares ownership, so the update lives until its next try.
    const Ptr<FContestUpdate> self(std::static_pointer_cast<FContestUpdate>(shared_from_this()));
    showContestScreenCoroutine =
        SmartCoroutine::DelayedExecuteGlobal([self] { self->ShowContestScreenWithRetry(); }, contestScreenRetrySeconds);
}

void FContestUpdate::ShowContestScreen() {
    if (ContestScreens* screens = Screens()) {
        screens->ShowContestScreen(Ptr<FContestUpdate>(std::static_pointer_cast<FContestUpdate>(shared_from_this())));
    }
}

void FContestRatingAward::TryShowAwardScreen() {
    ContestScreens* screens = Screens();
    // An award that comes due while dialogs are not allowed is not tried again.
    if (!screens || !screens->CanShowSuddenDialog()) return;
    screens->ShowAwardScreen(
        Ptr<FContestRatingAward>(std::static_pointer_cast<FContestRatingAward>(shared_from_this())));
}

void RegisterContestPrompts() {
    UpdateHandlers::Add<FContestUpdate>(OnContestUpdate);
    UpdateHandlers::Add<FContestRatingAward>(OnContestRatingAward);
    SessionReset::Add(StopPrompts);
}

} // namespace KorvelithGo
