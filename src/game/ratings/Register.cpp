/*
 * Registers the rating views and switches between the three rating dialogs, so that opening one
 * closes the others.
 */
#include "game/ratings/Register.h"

#include "game/ratings/RatingController.h"
#include "game/ratings/RatingViews.h"
#include "shell/GameContext.h"

namespace KorvelithGo {

void RegisterRatings() {
    RegisterRatingViews();
}

namespace Ratings {

void Open(int type) {
    GameContext& context = *GameContext::i;
    // The order of the array is the meaning of the type number.
    RatingController* dialogs[] = {&context.CollectorRatingPanel(), &context.WizardRatingPanel(),
                                   &context.ContestRatingPanel()};
    // A number outside 0 to 2, such as -1 or 3, opens the collector rating.
    const int chosen = type >= 0 && type < 3 ? type : 0;
    for (int index = 0; index < 3; ++index)
        if (index != chosen && dialogs[index]->Object().IsActiveSelf()) dialogs[index]->HideSilent();
    dialogs[chosen]->OpenPanel();
}

} // namespace Ratings
} // namespace KorvelithGo
