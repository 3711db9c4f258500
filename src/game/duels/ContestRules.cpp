/*
 * Derives what the contest screens show from an FContestUpdate, without changing it or keeping
 * state between calls. The player is found in two ways: by the isMyself and isMyBattle flags, or
 * by comparing the nickname that the caller passes in. BattleList and DeveloperText build their
 * results with the small helpers Strike and StatsLines.
 */
#include "game/duels/ContestRules.h"

#include "protocol/messages/FContestBattle.h"
#include "protocol/messages/FContestParticipant.h"
#include "protocol/messages/FContestStats.h"
#include "protocol/messages/FContestUpdate.h"

#include <algorithm>
#include <fmt/format.h>

namespace KorvelithGo::ContestRules {

Layout LayOut(const FContestUpdate& update) {
    // A pending battle splits the progress stage: with one, the progress panel shows and the close
    // button goes; without one, the completed panel shows already, with the close button but
    // without the results, which wait for COMPLETED.
    const bool pending = update.pendingBattle.has_value();
    const bool progress = update.stage == ContestStage::PROGRESS;
    return {
        .preparing = update.stage == ContestStage::PREPARING,
        .progress = progress && pending,
        .completed = (progress && !pending) || update.stage == ContestStage::COMPLETED,
        .results = update.stage == ContestStage::COMPLETED,
        .closeButton = !(progress && pending),
    };
}

std::optional<Placing> PlayerPlacing(const FContestUpdate& update) {
    // Places count from 1, so a player's row at index 2 gives place 3.
    for (size_t index = 0; index < update.stats.size(); ++index)
        if (update.stats[index]->isMyself)
            return Placing{.place = int(index) + 1, .score = update.stats[index]->gainedScore};
    return std::nullopt;
}

namespace {

// Removes the first match only, so of two participants with the same nickname one stays listed; an
// unknown name changes nothing.
void Strike(std::vector<std::string>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) names.erase(found);
}

} // namespace

// Participants me, A, B and C, with A fought and B pending, give Fought A, Pending B, Remaining C.
// Each name is struck from the copy once its row is made, so what is left are the opponents still
// to meet.
std::vector<ProgressRow> BattleList(const FContestUpdate& update, const std::string& myNickname) {
    std::vector<std::string> remaining;
    for (const Ptr<FContestParticipant>& participant : update.participantList)
        remaining.push_back(participant->nickname);
    Strike(remaining, myNickname);
    std::vector<ProgressRow> rows;
    for (const Ptr<FContestBattle>& battle : update.battles) {
        if (!battle->isMyBattle) continue;
        rows.push_back({.kind = ProgressRow::Kind::Fought, .battle = battle, .nickname = battle->nicknameOpponent});
        Strike(remaining, battle->nicknameOpponent);
    }
    if (update.pendingBattle) {
        rows.push_back({.kind = ProgressRow::Kind::Pending, .nickname = *update.pendingBattle});
        Strike(remaining, *update.pendingBattle);
    }
    for (std::string& name : remaining)
        rows.push_back({.kind = ProgressRow::Kind::Remaining, .nickname = std::move(name)});
    return rows;
}

bool HasFinished(const FContestStats& stats, int userBattlesCount) {
    return stats.winCount + stats.lostCount >= userBattlesCount;
}

float ProgressShare(const FContestStats& stats, int userBattlesCount) {
    // Without battles the bar is full, in step with HasFinished, where 0 >= 0 holds; the check
    // also keeps zero out of the division. Otherwise 2 wins and 1 loss of 4 give 0.75.
    if (userBattlesCount <= 0) return 1;
    return std::clamp(float(stats.winCount + stats.lostCount) / float(userBattlesCount), 0.0f, 1.0f);
}

namespace {

std::string StatsLines(const FContestUpdate& update, const std::string& myNickname) {
    std::string text;
    // The player's mark joins the name without a space, as in "- (me)A - won: 2 (1), lost: 0 (0)".
    for (const Ptr<FContestStats>& row : update.stats)
        text += fmt::format("- {}{} - won: {} ({}), lost: {} ({})\n", row->nickname == myNickname ? "(me)" : "",
                            row->nickname, row->winCount, row->winAsOpponentCount, row->lostCount,
                            row->lostAsOpponentCount);
    return text;
}

} // namespace

std::string DeveloperText(const FContestUpdate& update, const std::string& myNickname) {
    switch (update.stage) {
    case ContestStage::PREPARING: {
        std::string text = "Participants:\n";
        for (const Ptr<FContestParticipant>& participant : update.participantList)
            text += fmt::format("- {}\n", participant->nickname);
        return text;
    }
    case ContestStage::PROGRESS: {
        const auto mine = std::ranges::count_if(update.battles, [](const auto& battle) { return battle->isMyBattle; });
        std::string text = fmt::format("Overall Progress: {}/{}\n", update.battles.size(), update.totalBattlesCount);
        text += fmt::format("Player's Progress: {}/{}\n\n", mine, update.userBattlesCount);
        text += "Current Rates:\n" + StatsLines(update, myNickname);
        if (update.pendingBattle) text += fmt::format("\nPending battle vs {}", *update.pendingBattle);
        return text;
    }
    case ContestStage::COMPLETED: return "Contest is finished\n\nRates:\n" + StatsLines(update, myNickname);
    }
    return {};
}

} // namespace KorvelithGo::ContestRules
