/*
 * Fills the award dialog from one award message and then shows it. The static helpers turn the
 * month and the dust into text, and collecting sends one request whose reply is applied as a
 * server update.
 */
#include "game/ratings/ContestRatingAwardController.h"

#include "engine/format/Format.h"
#include "engine/ui/Text.h"
#include "game/ratings/RatingRules.h"
#include "protocol/messages/FContestRatingAward.h"
#include "protocol/messages/FUpdate.h"
#include "service/Services.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"

#include <fmt/format.h>

namespace KorvelithGo {

std::string ContestRatingAwardController::GetMonthString(int month) {
    return Localized(RatingRules::MonthKey(month - 1));
}

std::string ContestRatingAwardController::formatDustAmount(int awardDust) {
    return engine::Format("{0:N0}", awardDust);
}

void ContestRatingAwardController::Show(const Ptr<FContestRatingAward>& award) {
    // The remainder keeps the number within 1 to 12: month 0 gives 1, 11 gives 12 and 12 wraps to
    // 1. GetMonthString takes 1 off again, so MonthKey receives 0 to 11.
    monthAwardText->SetText(Localized("key.contestRating.award.forMonth", GetMonthString(award->month % 12 + 1)));
    placeAwardText->SetText(Localized("key.contestRating.award.yourPlace", award->place));
    dustAmount->SetText(formatDustAmount(award->dust));
    for (const Ref<Text>& count : runeCounts)
        count->SetText(fmt::format("x{}", award->runes));
    Show();
}

void ContestRatingAwardController::CollectAward() {
    Services::player.CollectContestRatingAward()
        .OnSuccess([](Ptr<FUpdate> update) {
            // A successful reply may carry no update, and then there is nothing to apply.
            if (update) update->OnServerUpdate();
        })
        .OnFail(FadeNotification::ShowError);
    Hide();
}

} // namespace KorvelithGo
