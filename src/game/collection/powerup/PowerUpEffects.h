// The particles of the growth shows, built on a model's stage: the power-up's rising glow, and the evolution's
// swirl and its burst at the change.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

void BuildEnhanceFx(GameObject& root);
/// Its child "Burst" plays once, when played.
void BuildEvolveFx(GameObject& root);

} // namespace KorvelithGo
