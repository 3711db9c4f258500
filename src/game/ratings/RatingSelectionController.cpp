/*
 * Opens the rating menu without the closed ratings, and on a choice opens that rating's dialog
 * while the menu closes behind it. The positions in items, the flags of OfferedRatings and the
 * numbers passed to Choose follow one order.
 */
#include "game/ratings/RatingSelectionController.h"

#include "game/world/menu/MainMenuDialog.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUserInfo.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

std::vector<bool> OfferedRatings(const FConfig& config, bool internalUser) {
    return {internalUser || config.collectorRatingButtonVisibleToAll,
            internalUser || config.wizardRatingButtonVisibleToAll,
            internalUser || config.contestRatingButtonVisibleToAll};
}

void RatingSelectionController::OpenPanel(GameObject& parent) {
    Show();
    _parent = parent;
    const std::vector<bool> offered = OfferedRatings(*UserProfile::config, UserProfile::userInfo->internalUser);
    // A removed item stays removed while the menu lives.
    for (size_t index = items.size(); index-- > 0;)
        if (items[index] && !offered.at(index)) {
            items[index]->Destroy();
            // The emptied slot stays in the list, so the later items keep their rating numbers and
            // the next opening skips this one.
            items[index] = {};
        }
    // Hide switched the menu off, so a reopened dialog has to switch it on again.
    if (menu) menu->SetActive(true);
}

void RatingSelectionController::Choose(int rating) {
    MainMenuDialog::OpenRating(rating);
    Hide();
}

void RatingSelectionController::Hide() {
    if (menu) menu->SetActive(false);
    // The base class is named in the call, as a plain Hide() would come back to this override.
    SmartCoroutine::DelayedExecute(this, Bind(this, [this] { DialogBehaviour::Hide(); }), hideSeconds);
}

} // namespace KorvelithGo
