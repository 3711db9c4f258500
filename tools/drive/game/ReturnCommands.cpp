// The way back to the map after wandering off, such as after the monkey.
#include "tools/drive/core/Return.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/game/Commands.h"

#include <algorithm>
#include <array>

namespace drive {
namespace {

/// The world screen's own button, which nothing else may cover.
constexpr const char* mapMark = "MainMenuButton";

void ReturnToMap(Session& session, Words& words) {
    words.End();
    RaisePhone(); // a phone held top down keeps the battery saver's black screen up
    ReturnTo(session, Target(mapMark));
}

/// Whether one of these can be tapped now.
bool CanTap(const Target& target) {
    const Sight sight;
    return std::ranges::any_of(target.Shown(sight),
                               [&](engine::GameObject* button) { return ReachOf(*button, sight).point.has_value(); });
}

/// A player without a figure yet plays on from its creation, and one whose account has gone, or whose new sign-in
/// failed, from the sign-in; that one may open only once a message about it is closed.
void ReturnToPlay(Session& session, Words& words) {
    words.End();
    RaisePhone();
    const std::array ends{Target("Create"), Target("LoginPanel/Google")};
    if (!session.WaitUntil([&] { return std::ranges::any_of(ends, CanTap); }, 2))
        ReturnTo(session, Target(mapMark), ends);
}

} // namespace

void AddReturnCommands(CommandTable& table) {
    table.Add({"to-map", "",
               "back to the map as a player gets there, the phone raised, until its menu button can be tapped",
               ReturnToMap});
    table.Add({"to-play", "",
               "to-map, or to the creation of a figure where the player has none, or to the sign-in where it has no "
               "account or must sign in again",
               ReturnToPlay});
}

} // namespace drive
