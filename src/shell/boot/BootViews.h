// The views that are there from the start: the interface canvas with its overlays, and the loading screen.
#pragma once

namespace KorvelithGo {

class GameContext;

/// Fills the session root's references.
void BuildGlobalCanvas(GameContext& context);
void RegisterLoadingView();

} // namespace KorvelithGo
