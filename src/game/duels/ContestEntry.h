// Creating a contest from the main menu and joining one on the map with its password. The dialogs that ask are the
// world's shared placement and password dialogs; they plug themselves in here as `PasswordPrompts`.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <memory>
#include <optional>

namespace KorvelithGo {

/// What the contest needs of the shared placement and password dialogs.
class PasswordPrompts {
public:
    virtual ~PasswordPrompts() = default;

    /// Until they are plugged in, creating or joining with a password only logs that the dialogs are missing.
    static void Plug(std::unique_ptr<PasswordPrompts> prompts);
    static PasswordPrompts* Plugged();

    /// The placement dialog, shared and fixed so, with an optional password that it checks itself.
    virtual void ShowPlacement(bool sharedInitValue, bool sharedModifiable, Action onApply) = 0;
    virtual std::string PlacementPassword() const = 0;
    virtual void EnablePlacement(bool enable) = 0;
    virtual void HidePlacement() = 0;
    /// The password dialog; `onClose` runs whenever it closes, with what was typed.
    virtual void ShowPassword(Callback<void(std::string typed)> onClose) = 0;
};

namespace ContestEntry {

/// An empty password means none.
std::optional<std::string> PasswordOrNone(const std::string& typed);
/// Asks for the password and creates the contest at the player's place.
void CreateContest();
/// Asks for the password of a contest point and joins with what was typed.
void JoinWithPassword(Callback<void(std::optional<std::string> password)> join);

} // namespace ContestEntry
} // namespace KorvelithGo
