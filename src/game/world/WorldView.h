// The world screen's template, and the position banner over every screen.
#pragma once

namespace KorvelithGo {

class GameContext;
class LocationManager;

void RegisterWorldView();
/// Tells of a missing or poor position, and leads to the phone's settings where they can help.
void BuildLocationBanner(GameContext& context, LocationManager& locations);

} // namespace KorvelithGo
