// What rewarded videos add to the game.
#pragma once

namespace KorvelithGo {

void RegisterVideos();

} // namespace KorvelithGo
