/*
 * Shows the one background that matches the tier and hides the others, then labels it by key, such
 * as key.creature.tier.2 for tier 2.
 */
#include "game/collection/tile/CreatureTierController.h"

#include "engine/ui/Text.h"
#include "state/LocalizationManager.h"

#include <fmt/format.h>

namespace KorvelithGo {

void CreatureTierController::Init(int tier) {
    if (bgImage1) bgImage1->SetActive(tier == 1);
    if (bgImage2) bgImage2->SetActive(tier == 2);
    if (bgImage3) bgImage3->SetActive(tier == 3);
    if (label) label->SetText(Localized(fmt::format("key.creature.tier.{}", tier)));
}

} // namespace KorvelithGo
