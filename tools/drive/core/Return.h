// The way back to a screen after wandering off, as a player finds it: the back key, and the buttons that close.
#pragma once

#include "tools/drive/core/Target.h"

#include <span>

namespace drive {

class Session;

/// Presses the back key, or when that changes nothing taps the topmost close, cancel or OK button in view, or the only
/// button there is, until the target can be tapped; where the subject knows a move onwards, it takes that first. Fails
/// after a few dozen moves, or when the game quits. It ends as well where one of `orElse` can be tapped: a screen that
/// is, there, the game's own way back to playing.
void ReturnTo(Session& session, const Target& target, std::span<const Target> orElse = {});

} // namespace drive
