// What the duels and the contests share: their data, the bots, and the outcome of a battle between teams.
#pragma once

#include "sandbox/Call.h"
#include "sandbox/rules/Creature.h"
#include "sandbox/rules/Goods.h"

namespace sandbox {

struct DuelRules {
    static constexpr std::string_view file = "sandbox/duels.json";

    int dailyDuels = 0;
    int teamSize = 3;
    int levelSpread = 0;
    float resultScreenDelay = 0;
    Goods victoryGoods, defeatGoods;
    std::vector<std::string> bots;
    int ratingTop = 0, ratingBelow = 0;

    void Fields(auto&& field) {
        field("dailyDuels", dailyDuels);
        field("teamSize", teamSize);
        field("levelSpread", levelSpread);
        field("resultScreenDelay", resultScreenDelay);
        field("victoryGoods", victoryGoods);
        field("defeatGoods", defeatGoods);
        field("bots", bots);
        field("ratingTop", ratingTop);
        field("ratingBelow", ratingBelow);
    }
};

const DuelRules& DuelTable();
std::string BotName(engine::Random& random);
/// The player's strongest creatures that can fight, as many as a team holds.
Ptr<FUserCreaturesList> FitAttackers(Call& call);
/// Creatures near the player's level, each with an id of its own.
std::vector<Creature> BotTeam(Call& call, int size);

struct FightOutcome {
    bool victory = false;
    float keptHealth = 0; ///< of the attackers' whole health, from 0 to 1; 0 for a defeat
};
/// From the damage sums alone: the defenders are beaten when each has taken its health. The attackers keep what is
/// left of theirs. Refuses fighters that are not in this battle.
FightOutcome WorkOutFight(Call& call, const std::vector<std::string>& attackers, const std::vector<Creature>& defenders,
                          const FFightRequest& request);

/// Of today's; a new day starts again from none.
int DuelsUsedToday(Call& call);

/// A contest point holds a bot's contest, with the password of the contests' data.
void DressContestPoint(FBuilding& point);

/// The player's contests so far, and their summed score, for the contest rating.
int ContestsPlayed(Call& call);
float ContestScore(Call& call);

} // namespace sandbox
