// The monthly award for a place in the contest rating.
#pragma once

#include "protocol/gen/FContestRatingAwardBase.h"

namespace KorvelithGo {

class FContestRatingAward final : public Gen::FContestRatingAwardBase {
public:
    /// Opens the award panel if a sudden dialog may appear now; otherwise the award is not shown. Defined in
    /// state/ContestPrompts.cpp.
    void TryShowAwardScreen();
};

} // namespace KorvelithGo
