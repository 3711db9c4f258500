// The quests: the obelisk's daily and weekly quests, the tutorial's tasks, the path on the map and the results.
#pragma once

namespace KorvelithGo {

/// Once a process, from src/app.
void RegisterQuests();

} // namespace KorvelithGo
