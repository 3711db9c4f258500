// Creating a contest from the main menu and joining one on the map with its password, through the world's shared
// placement and password dialogs.
#pragma once

#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {
namespace ContestEntry {

/// An empty password means none.
std::optional<std::string> PasswordOrNone(const std::string& typed);
/// Shows the placement dialog, shared and fixed so; its apply creates the contest at the player's place with the
/// password typed there.
void CreateContest();
/// Asks for the password of a contest point; `join` runs with what was typed whenever the dialog closes.
void JoinWithPassword(Callback<void(std::optional<std::string> password)> join);

} // namespace ContestEntry
} // namespace KorvelithGo
