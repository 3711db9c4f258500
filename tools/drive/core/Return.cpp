#include "tools/drive/core/Return.h"

#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Hand.h"
#include "tools/drive/core/Session.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace drive {

using namespace engine;

namespace {

constexpr size_t mostMoves = 30;
/// For the target to come after a move; a new scene may take a few.
constexpr double secondsToArrive = 3;
/// For a screen to answer the back key.
constexpr double secondsAfterBack = 1;

/// Of those that can be clicked, the topmost button that closes; or else the only button, as on a screen that a
/// player can only leave onwards.
std::optional<Exit> WayOut() {
    const Sight sight;
    for (auto element = sight.Elements().rbegin(); element != sight.Elements().rend(); ++element) {
        GameObject& object = *element->object;
        if (!IsPressable(object) || !Closes(object.Name())) continue;
        const Reach reach = ReachOf(object, sight);
        if (reach.point && Hand::ObstacleToClick(*reach.point).empty()) return Exit{*reach.point, object.Path()};
    }
    return OnlyButton();
}

/// What can be pressed, and where it is drawn.
std::vector<std::string> PressableNow() {
    const Sight sight;
    std::vector<std::string> found;
    for (const Element& element : sight.Elements())
        if (IsPressable(*element.object))
            found.push_back(
                fmt::format("{} {:.0f},{:.0f}", element.object->Path(), element.rect.min.x, element.rect.min.y));
    return found;
}

} // namespace

bool Closes(const std::string& name) {
    return name.starts_with("Close") || name.starts_with("Cancel") || name.ends_with("Ok") || name.ends_with("OK");
}

bool SendsAway(const std::string& name) {
    static const std::set<std::string, std::less<>> others{"Back", "Fold", "Later", "Leave", "No"};
    return Closes(name) || name.ends_with("Close") || name.ends_with("Cancel") || others.contains(name);
}

std::optional<Exit> OnlyButton() {
    const Sight sight;
    std::optional<Exit> found;
    for (const Element& element : sight.Elements()) {
        GameObject& object = *element.object;
        if (!IsPressable(object)) continue;
        const Reach reach = ReachOf(object, sight);
        if (!reach.point || !Hand::ObstacleToClick(*reach.point).empty()) continue;
        if (found) return std::nullopt;
        found = Exit{*reach.point, object.Path(), &object};
    }
    return found;
}

std::optional<Exit> TopmostClose() {
    const Sight sight;
    std::optional<Exit> found;
    for (auto element = sight.Elements().rbegin(); element != sight.Elements().rend(); ++element) {
        GameObject& object = *element->object;
        if (!IsPressable(object) || !SendsAway(object.Name())) continue;
        const Reach reach = ReachOf(object, sight);
        if (!reach.point || !Hand::ObstacleToClick(*reach.point).empty()) continue;
        // Of an OK beside a cancel, as in one row of a question, the cancel.
        if (found && object.Parent() != found->object->Parent()) break;
        found = Exit{*reach.point, object.Path(), &object};
        if (!object.Name().ends_with("Ok") && !object.Name().ends_with("OK")) break;
    }
    return found;
}

void ReturnTo(Session& session, const Target& target, std::span<const Target> orElse) {
    Hand hand(session);
    std::vector<std::string> moves;
    bool backChangedNothing = false;
    const auto canTap = [](const Target& each) {
        return !each.Candidates().empty() && Hand::ReachNow(each, Hand::Need::Click).point;
    };
    const auto arrived = [&] { return canTap(target) || std::ranges::any_of(orElse, canTap); };
    while (!session.WaitUntil(arrived, secondsToArrive)) {
        if (session.HasQuit()) Fail("the game has quit on the way back, after {}", fmt::join(moves, ", "));
        if (moves.size() == mostMoves) {
            const std::string obstacle = Hand::ReachNow(target, Hand::Need::Click).obstacle;
            Fail("{} after {} moves: {}", obstacle.empty() ? target.Absence() : target.Word() + " " + obstacle,
                 mostMoves, fmt::join(moves, ", "));
        }
        if (std::optional<std::string> onwards = session.subject.GoOnwards(session)) {
            moves.push_back(std::move(*onwards));
            backChangedNothing = false;
            continue;
        }
        // A question that must not be confirmed is only ever sent away with the back key.
        const auto wayOut = backChangedNothing && !session.subject.IsAskingForTrouble() ? WayOut() : std::nullopt;
        if (wayOut) {
            moves.push_back("tap " + wayOut->path);
            hand.Tap(wayOut->point);
            backChangedNothing = false;
            continue;
        }
        const std::vector<std::string> before = PressableNow();
        moves.emplace_back("back");
        hand.Press(Key::Back);
        session.Wait(secondsAfterBack);
        backChangedNothing = PressableNow() == before;
    }
    if (session.options.verbose) fmt::print(stderr, "  back at {} after {}\n", target.Word(), fmt::join(moves, ", "));
}

} // namespace drive
