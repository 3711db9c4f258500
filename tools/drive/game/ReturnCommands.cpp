// The way back to the map after wandering off, such as after the monkey.
#include "tools/drive/core/Return.h"
#include "tools/drive/game/Commands.h"

namespace drive {
namespace {

/// The world screen's own button, which nothing else may cover.
constexpr const char* mapMark = "MainMenuButton";

void ReturnToMap(Session& session, Words& words) {
    words.End();
    ReturnTo(session, Target(mapMark));
}

} // namespace

void AddReturnCommands(CommandTable& table) {
    table.Add(
        {"to-map", "", "back to the map as a player gets there, until its menu button can be tapped", ReturnToMap});
}

} // namespace drive
