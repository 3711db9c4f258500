/*
 * Keeps the list of actions that empty the account's state, and runs it after the profile and the
 * bus.
 */
#include "state/SessionReset.h"

#include "engine/core/Logger.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"

#include <algorithm>
#include <vector>

namespace KorvelithGo::SessionReset {
namespace {

constinit std::vector<engine::Action> actions;

} // namespace

void Add(engine::Action empty) {
    // Lapsed actions are dropped here, so the list does not grow with owners long gone.
    std::erase_if(actions, [](const engine::Action& action) { return !action; });
    if (std::ranges::find(actions, empty) == actions.end()) actions.push_back(std::move(empty));
}

void Run() {
    engine::Guarded(UserProfile::Clear);
    EventBus::Clear();
    // Runs over a copy, because an action that calls Add would change the list under the loop.
    for (const engine::Action& empty : std::vector(actions))
        engine::Guarded(empty);
}

} // namespace KorvelithGo::SessionReset
