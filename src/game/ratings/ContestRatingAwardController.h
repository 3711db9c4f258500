// The monthly award of the contest rating: the month, the place reached, the dust and the runes, and the button that
// collects them. Collecting closes it at once; the reward arrives with the reply.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

#include <array>

namespace KorvelithGo {

class ContestRatingAwardController final : public DialogBehaviour {
public:
    void Show(const Ptr<FContestRatingAward>& award);
    using DialogBehaviour::Show;
    /// The month's name by its number, 1 for January to 12, as the journal's award records also name it.
    static std::string GetMonthString(int month);
    static std::string formatDustAmount(int awardDust);
    void CollectAward();
    void Close() { Hide(); }

    Ref<Text> monthAwardText, placeAwardText, dustAmount;
    /// One counter for each of the six rune kinds.
    std::array<Ref<Text>, 6> runeCounts;
};

} // namespace KorvelithGo
