// The session root's getters of the duel lobby, the contest panel on it, the rating dialogs and the monthly award.

#include "game/duels/ContestController.h"
#include "game/duels/WizardBattleScreen.h"
#include "game/ratings/ContestRatingAwardController.h"
#include "game/ratings/RatingController.h"
#include "game/ratings/RatingSelectionController.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

// Null when FindScreen finds no such screen or the screen lacks this component, so callers have to
// check.
WizardBattleScreen* GameContext::WizardBattleScreen() const {
    const GameObject* screen = FindScreen(Prefabs::screens[ClientScreen::WIZARD]);
    return screen ? screen->TryGet<class WizardBattleScreen>() : nullptr;
}

// Goes through WizardBattleScreen(), so it is null without the lobby as well as when the lobby
// holds no contest.
ContestController* GameContext::ContestController() const {
    // `class` picks the type on the left, and the call on the right is to the method of the same
    // name.
    const class WizardBattleScreen* screen = WizardBattleScreen();
    return screen && screen->contest ? &*screen->contest : nullptr;
}

// The rating getters go through GetPanel and return references, so unlike the two above they leave
// callers no null to test.
CollectorRatingController& GameContext::CollectorRatingPanel() {
    return GetPanel<CollectorRatingController>(Prefabs::ui.collectorRating);
}

WizardRatingController& GameContext::WizardRatingPanel() {
    return GetPanel<WizardRatingController>(Prefabs::ui.wizardRating);
}

ContestRatingController& GameContext::ContestRatingPanel() {
    return GetPanel<ContestRatingController>(Prefabs::ui.contestRating);
}

RatingSelectionController& GameContext::RatingSelectionPanel() {
    return GetPanel<RatingSelectionController>(Prefabs::ui.ratingSelection);
}

ContestRatingAwardController& GameContext::ContestRatingAwardPanel() {
    return GetPanel<ContestRatingAwardController>(Prefabs::ui.contestRatingAwardPanel);
}

} // namespace KorvelithGo
