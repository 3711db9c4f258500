// What the quests keep for each player: the daily quest, the week's treasure hunt and the tutorial's tasks, and the
// rules that move them on as the player plays.
#pragma once

#include "sandbox/Call.h"
#include "sandbox/rules/Goods.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct DailyQuest {
    static constexpr std::string_view key = "dailyQuest";

    std::string id; ///< empty while there is none
    QuestType type{};
    std::optional<ElementType> element;
    int count = 0, progress = 0;
    int64_t nextAt = 0;               ///< server milliseconds from which another may be taken
    std::vector<std::string> stops;   ///< a chain's, in visiting order
    std::vector<double> stopPlaces;   ///< their latitudes and longitudes, in pairs
    Ptr<FQuestCompleted> unannounced; ///< a completion that no update has carried yet

    void Fields(auto&& field) {
        field("id", id);
        field("type", type);
        field("element", element);
        field("count", count);
        field("progress", progress);
        field("nextAt", nextAt);
        field("stops", stops);
        field("stopPlaces", stopPlaces);
        field("unannounced", unannounced);
    }
};

struct WeeklyQuest {
    static constexpr std::string_view key = "weeklyQuest";

    int64_t week = -1; ///< weeks since the Monday before 1970
    double centerLatitude = 0, centerLongitude = 0, treasureLatitude = 0, treasureLongitude = 0;
    std::map<int, std::string> givenBy;  ///< fragment number to the obelisk that gave it
    std::map<int, std::string> pictures; ///< fragment number to its SVG
    std::vector<int> dug;
    int current = -1;
    bool completed = false;

    bool IsStarted() const { return !givenBy.empty(); }

    void Fields(auto&& field) {
        field("week", week);
        field("centerLatitude", centerLatitude);
        field("centerLongitude", centerLongitude);
        field("treasureLatitude", treasureLatitude);
        field("treasureLongitude", treasureLongitude);
        field("givenBy", givenBy);
        field("pictures", pictures);
        field("dug", dug);
        field("current", current);
        field("completed", completed);
    }
};

struct TutorTaskState {
    int progress = 0;
    int64_t startTime = 0, readTime = 0, finishTime = 0, rewardAckTime = 0;

    void Fields(auto&& field) {
        field("progress", progress);
        field("startTime", startTime);
        field("readTime", readTime);
        field("finishTime", finishTime);
        field("rewardAckTime", rewardAckTime);
    }
};

struct Tutorial {
    static constexpr std::string_view key = "tutorial";

    std::map<std::string, TutorTaskState> tasks; ///< by name, once shown
    bool changed = true;                         ///< the client has not seen the list as it is

    void Fields(auto&& field) {
        field("tasks", tasks);
        field("changed", changed);
    }
};

/// A stocked player has been through the tutorial: every task is done and rewarded.
void FinishTutorial(Call& call);
/// Something the player did that a tutorial task may count: "spin", "catch", "catchNew", "daily", "dialog:NAME".
void CountForTutorial(Call& call, const std::string& event);
Ptr<FTutorQuestUpdate> BuildTutorial(Call& call);
void ReadTutorTask(Call& call, const std::string& name);
void AcknowledgeTutorReward(Call& call, const std::string& name);

/// What a reward promises, as loot, without giving it.
Ptr<FLoot> Promise(const Goods& goods);

} // namespace sandbox
