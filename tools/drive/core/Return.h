// The way back to a screen after wandering off, as a player finds it: the back key, and the buttons that close.
#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "tools/drive/core/Target.h"

#include <optional>
#include <span>
#include <string>

namespace drive {

class Session;

/// A button that closes what holds it, by its name: a close, cancel or OK button.
bool Closes(const std::string& name);

/// A button that the way back taps, and where.
struct Exit {
    engine::Vec2 point;
    std::string path;
    engine::GameObject* object = nullptr;
};

/// The one button that can be clicked, where there is only one.
std::optional<Exit> OnlyButton();

/// A button that closes what holds it, or declines or leaves it, as "OfferClose", "No", "Later" and "Leave" do.
bool SendsAway(const std::string& name);

/// Of those that can be clicked, the topmost button that sends away; of an OK and a cancel side by side, the cancel.
std::optional<Exit> TopmostClose();

/// Presses the back key, or when that changes nothing taps the topmost close, cancel or OK button in view, or the only
/// button there is, until the target can be tapped; where the subject knows a move onwards, it takes that first. Fails
/// after a few dozen moves, or when the game quits. It ends as well where one of `orElse` can be tapped: a screen that
/// is, there, the game's own way back to playing.
void ReturnTo(Session& session, const Target& target, std::span<const Target> orElse = {});

} // namespace drive
