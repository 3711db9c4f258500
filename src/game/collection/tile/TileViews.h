// The view of the creature tile, and the tier badge that the tile's screens share.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo {

class CreatureTierController;

void RegisterTileViews();

/// A creature's tier, on a backing of the tier's colour.
kit::Node TierBadge(Ref<CreatureTierController>& field);

} // namespace KorvelithGo
