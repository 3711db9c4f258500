// The frames that a view builds its root into. Each lays `children` out as a column, and slides in when it is shown.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo::kit {

/// The order of the canvases. Cameras that draw the world have lower ones, and so does a canvas behind them.
namespace order {
/// A picture that the world's cameras draw over.
inline constexpr int behindWorld = -10;
inline constexpr int screens = 50;
inline constexpr int loadingScreen = 60;
inline constexpr int overLoadingScreen = 70;
inline constexpr int panels = 100;
inline constexpr int phone = 200;
} // namespace order

/// A box in the middle of the dimmed screen, for a question or a message.
void Dialog(GameObject& root, Nodes children);
/// Rises from the bottom of the dimmed screen, as high as its content.
void Sheet(GameObject& root, Nodes children);
/// The whole screen, on paper. A Scroll among the children runs from edge to edge, and on under the close button.
void Page(GameObject& root, Nodes children);
/// The same, on night.
void DarkPage(GameObject& root, Nodes children);
/// The whole screen in one colour, with `stage` laid out as it pleases. Returns the stage.
GameObject& FullScreen(GameObject& root, Color ground, const Node& stage);
/// Lets a list melt into the ground as it runs under the close button.
Node FooterFade(Color ground);
/// One pinned or docked element that drops in from above, and lets the pointer pass.
void Banner(GameObject& root, const Node& content);
/// No ground and no column: for children that are pinned over the world.
void Hud(GameObject& root, Nodes children);

/// A screen lives at the top of the scene, so its interface needs a canvas of its own; that draws under the panels.
/// Returns the object to build a Page or a Hud into.
GameObject& ScreenCanvas(GameObject& screenRoot, std::string name = "Canvas", int order = order::screens);

} // namespace KorvelithGo::kit
