// The rows of the three rating tables in one shape, so that one page and one row draw them all. Each rating fills its
// own two columns: the collector's counts, the duellist's wins and saved health, the contestant's awards or contests.
#pragma once

#include "protocol/Forward.h"

#include <optional>
#include <string>
#include <vector>

namespace KorvelithGo {

enum class RatingType { Collector = 0, Wizard = 1, Contest = 2 };

struct RatingRow {
    int place = 0;
    std::string nickName;
    float score = 0;
    /// The rating's own columns; an empty one is hidden.
    std::string first, second;

    bool IsSeparator() const { return nickName.empty(); }
};

/// `awardColumns` is the contest's global page, which shows the runes and dust of the award in place of the count.
std::vector<RatingRow> RowsOf(const FCollectorRating& rating);
std::vector<RatingRow> RowsOf(const FWizardBattleRating& rating);
std::vector<RatingRow> RowsOf(const FContestRating& rating, bool awardColumns);

} // namespace KorvelithGo
