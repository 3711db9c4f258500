// The views of the quests: the obelisk's dialog, the quest dialog and their pages, the tutorial's dialogs, the result
// screen, and the path's looks on the map.
#pragma once

#include "engine/core/Template.h"
#include "util/Prelude.h"

namespace KorvelithGo {

void RegisterQuestViews();

/// A glowing ribbon one unit long along its forward axis.
Template QuestBeamLook();
/// A ring of light that hovers over a building.
Template QuestHighlightLook();

} // namespace KorvelithGo
