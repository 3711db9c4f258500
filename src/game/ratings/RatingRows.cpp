/*
 * Converts the records of each rating reply into the common row shape, in the order the reply has
 * them. Base copies the shared fields, and each RowsOf overload then formats its own columns as
 * text.
 */
#include "game/ratings/RatingRows.h"

#include "game/ratings/RatingRules.h"
#include "protocol/messages/FCollectorRating.h"
#include "protocol/messages/FCollectorRatingListRecord.h"
#include "protocol/messages/FContestRating.h"
#include "protocol/messages/FContestRatingListRecord.h"
#include "protocol/messages/FWizardBattleRating.h"
#include "protocol/messages/FWizardBattleRatingListRecord.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

// Leaves both columns empty, so one that the caller does not fill stays hidden. An empty nickname
// is copied as it is and makes the row a separator.
RatingRow Base(const FBaseRatingRecord& record) {
    return {.place = record.place, .nickName = record.nickName, .score = record.score};
}

} // namespace

std::vector<RatingRow> RowsOf(const FCollectorRating& rating) {
    std::vector<RatingRow> rows;
    for (const auto& record : rating.topRecords) {
        RatingRow row = Base(*record);
        row.first = fmt::format("{}", record->openCreaturesCount);
        // Powered-up creatures come before the total: 3 of 5 reads "3/5".
        row.second = fmt::format("{}/{}", record->topQualityPoweredupCreaturesCount, record->topQualityCreaturesCount);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<RatingRow> RowsOf(const FWizardBattleRating& rating) {
    std::vector<RatingRow> rows;
    for (const auto& record : rating.topRecords) {
        RatingRow row = Base(*record);
        row.first = fmt::format("{}/{}", record->winCount, record->battleCount);
        const RatingRules::ScoreParts health = RatingRules::SplitScore(record->savedHealthRate);
        // Split in the same way as the score, but joined again because this column is a single
        // text.
        row.second = health.integer + health.afterDot;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<RatingRow> RowsOf(const FContestRating& rating, bool awardColumns) {
    std::vector<RatingRow> rows;
    for (const auto& record : rating.topRecords) {
        RatingRow row = Base(*record);
        if (awardColumns) {
            row.first = fmt::format("{}", record->awardRunes);
            row.second = RatingRules::ShortNumber(record->awardDust);
        } else {
            // The second column stays empty here, which hides it on this page.
            row.first = fmt::format("{}", record->contestCount);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace KorvelithGo
