// The rules of the contest screens that need no scene: which stage panel shows, the player's place, the rows of the
// battle list and of the standings, and the text of the developer panel.
#pragma once

#include "protocol/Forward.h"

#include <optional>
#include <string>
#include <vector>

namespace KorvelithGo::ContestRules {

/// Which panels an update shows, treated in this order.
struct Layout {
    bool preparing = false, progress = false, completed = false, results = false, closeButton = false;
};
Layout LayOut(const FContestUpdate& update);

/// The player's row of the standings and its place (the server's order is the ranking); none when the player has no
/// row, and then the results have nothing to tell.
struct Placing {
    int place = 0;
    float score = 0;
};
std::optional<Placing> PlayerPlacing(const FContestUpdate& update);

/// One row of the player's battle list: a fought battle, the pending one, or an opponent still to meet.
struct ProgressRow {
    enum class Kind { Fought, Pending, Remaining } kind;
    Ptr<FContestBattle> battle; ///< only for a fought battle
    std::string nickname;       ///< the opponent of a pending battle, or the one still to meet
};
std::vector<ProgressRow> BattleList(const FContestUpdate& update, const std::string& myNickname);

/// A participant has fought all of them when wins and losses reach the battles each fights.
bool HasFinished(const FContestStats& stats, int userBattlesCount);
/// The part of the progress bar that is filled, from 0 to 1.
float ProgressShare(const FContestStats& stats, int userBattlesCount);

/// The plain text of the developer panel: the participants, the progress and rates, or the final rates.
std::string DeveloperText(const FContestUpdate& update, const std::string& myNickname);

} // namespace KorvelithGo::ContestRules
