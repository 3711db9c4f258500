// The bonus that an offer dialog offers, and the extra data of its kind.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <string>
#include <variant>
#include <vector>

namespace KorvelithGo {

/// An int, a bool, a text or a building, by what the reward's kind reads.
using RewardExtra = std::variant<int, bool, std::string, Ptr<FBuildingRequest>>;

class Reward {
public:
    static constexpr const char* RADAR_EXTENSION = "radar_extension";
    static constexpr const char* FREE_SPIN = "FreeSpin";
    static constexpr const char* FOOD = "foods";
    static constexpr const char* INCUBATOR = "infinite_incubator_distance";
    static constexpr const char* CATCH_RUN_AWAY_CREATURE = "catch_run_away_creature";
    static constexpr const char* DUEL = "duel";
    static constexpr const char* DEFENDER_CP_BUFF = "defender_cp_buff";
    static constexpr const char* ATTACKER_CP_BUFF = "attacker_cp_buff";
    static constexpr const char* ARENA_PRESTIGE_BUFF = "arena_prestige_buff";

    explicit Reward(std::string id, std::vector<RewardExtra> extra = {}) : Id(std::move(id)), Extra(std::move(extra)) {}

    std::string Id;
    std::vector<RewardExtra> Extra;
};

} // namespace KorvelithGo
