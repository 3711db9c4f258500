// The loot feed's objects on the session root's canvas.
#pragma once

namespace KorvelithGo {

class GameContext;

void BuildLootFeed(GameContext& context);

} // namespace KorvelithGo
