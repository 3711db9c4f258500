/*
 * Shows the burst, triggers the figure's level-up animation if an animator is found, and hides the
 * burst after four seconds.
 */
#include "game/world/player/LvlUpFxActivator.h"

#include "engine/animation/Animator.h"

namespace KorvelithGo {

void LvlUpFxActivator::Play() {
    SetActive(true);
    if (figure)
        if (auto* animator = figure->FindInChildren<Animator>()) animator->SetTrigger("LevelUp");
    After(shownSeconds, [this] { SetActive(false); });
}

} // namespace KorvelithGo
