/*
 * Remembers the handle of each delayed action, so that all can be stopped together.
 */
#include "state/SessionTimers.h"

#include "util/SmartCoroutine.h"

#include <algorithm>
#include <vector>

namespace KorvelithGo::SessionTimers {
namespace {

constinit std::vector<RoutineHandle> waiting;

} // namespace

void After(float seconds, engine::Action action) {
    // Handles of finished timers are dropped at each new one.
    std::erase_if(waiting, [](const RoutineHandle& timer) { return !timer.IsRunning(); });
    waiting.push_back(SmartCoroutine::DelayedExecuteGlobal(std::move(action), seconds));
}

void CancelAll() {
    // The list is emptied before the first Stop.
    for (const RoutineHandle& timer : std::exchange(waiting, {}))
        timer.Stop();
}

} // namespace KorvelithGo::SessionTimers
