/*
 * Picks the one handler that answers a back press, using a static table of priorities by path.
 * Pressing the key clears the shared maximum; in the frame of its release each OnFrame raises that
 * maximum to its own priority, and the OnLateFrame that matches it clicks its button. This needs
 * the OnFrame calls to come before the late ones.
 */
#include "shell/dialogs/BackButtonBehaviour.h"

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Button.h"
#include "shell/dialogs/FadeNotification.h"

namespace KorvelithGo {

// An unknown path changes nothing. With A=1, B=2, C=3, raising A gives the order B, C, A, and so
// B=1, C=2, A=3.
void BackButtonBehaviour::SetHighestPriority(const std::string& path) {
    if (!priorities.contains(path)) return;
    std::vector<int*> order = Ranked([&](const std::string& other) { return other != path; });
    order.push_back(&priorities.at(path));
    Reorder(order);
}

// Only the values of these two groups are dealt again, so other paths keep theirs. No path may
// match both prefixes, or it would stand in the order twice.
void BackButtonBehaviour::SetPriorityOrder(std::string_view lower, std::string_view higher) {
    std::vector<int*> order = Ranked([&](const std::string& path) { return path.starts_with(lower); });
    for (int* priority : Ranked([&](const std::string& path) { return path.starts_with(higher); }))
        order.push_back(priority);
    Reorder(order);
}

// The pointers lead into the map's own nodes, which std::map does not move when others are added.
std::vector<int*> BackButtonBehaviour::Ranked(const Callback<bool(const std::string&)>& test) {
    std::vector<int*> ranked;
    for (auto& [path, priority] : priorities)
        if (test(path)) ranked.push_back(&priority);
    std::ranges::sort(ranked, {}, [](const int* priority) { return *priority; });
    return ranked;
}

// The values are copied out first, because the loop below overwrites the places they came from.
void BackButtonBehaviour::Reorder(const std::vector<int*>& order) {
    std::vector<int> values;
    for (const int* priority : order)
        values.push_back(*priority);
    std::ranges::sort(values);
    for (size_t place = 0; place < order.size(); ++place)
        *order[place] = values[place];
}

// The counter starts at 1, so 0 ranks below every registered path.
int BackButtonBehaviour::Priority() const {
    const auto found = priorities.find(_hierarchyPath);
    return found == priorities.end() ? 0 : found->second;
}

void BackButtonBehaviour::Perform() {
    if (IsActive() && ButtonToClick && ButtonToClick->IsInteractable()) PointerRouter::Click(ButtonToClick->Object());
}

// The path is read once, so a later move in the scene keeps the key. A path seen before keeps its
// present priority, even for a new object.
void BackButtonBehaviour::OnEnable() {
    if (_hierarchyPath.empty()) _hierarchyPath = Object().Path();
    priorities.try_emplace(_hierarchyPath, _priorityOnCreation);
    if (SetHighestPriorityOnEnable) SetHighestPriority(_hierarchyPath);
}

void BackButtonBehaviour::OnFrame() {
    if (Input::WentDown(Key::Back)) {
        performEscapePriority = 0;
        suppress = false;
    }
    if (Input::WentUp(Key::Back)) performEscapePriority = std::max(performEscapePriority, Priority());
}

void BackButtonBehaviour::OnLateFrame() {
    if (!Input::WentUp(Key::Back) || suppress) return;
    // Either way the press is used up: what a click opens or reorders must not answer it too.
    if (FadeNotification::IsShown()) {
        Suppress();
        FadeNotification::CloseInstance();
    } else if (Priority() == performEscapePriority) {
        Suppress();
        Perform();
    }
}

} // namespace KorvelithGo
