// The quests' data: sandbox/quests.json.
#pragma once

#include "sandbox/Prelude.h"
#include "sandbox/rules/Goods.h"
#include "sandbox/store/Tables.h"

#include <string>
#include <vector>

namespace sandbox {

// Gives the shape of the quests' data file, each struct naming its fields in Fields. The daily and
// weekly rules are looked up in the table whenever they are needed; a player's own state takes
// over just what a new quest fixes at its start, such as its count and the end of its cooldown.
// Distances are in metres.
struct DailyRules {
    // Runs from the start of a quest, not from its completion.
    int cooldownSeconds = 0;
    // With fewer stops than this in the radius, a quest of catches is given instead.
    int chainLength = 0;
    double chainRadius = 0; ///< metres around the obelisk in which the chain's stops lie
    int captureCount = 0, elementCount = 0;
    Goods reward;

    void Fields(auto&& field) {
        field("cooldownSeconds", cooldownSeconds);
        field("chainLength", chainLength);
        field("chainRadius", chainRadius);
        field("captureCount", captureCount);
        field("elementCount", elementCount);
        field("reward", reward);
    }
};

struct WeeklyRules {
    double cellMetres = 0;
    // Metres from the treasure within which a dig finds it, the edge included.
    double digRadius = 0;
    double treasureFrom = 0, treasureTo = 0; ///< metres from the first obelisk
    Goods reward;

    void Fields(auto&& field) {
        field("cellMetres", cellMetres);
        field("digRadius", digRadius);
        field("treasureFrom", treasureFrom);
        field("treasureTo", treasureTo);
        field("reward", reward);
    }
};

struct TutorTask {
    std::string name;
    QuestType type{};
    std::string event; ///< what counts; see CountForTutorial
    int count = 1;
    int stage = 0; ///< tasks are listed by stage
    std::string icon;
    bool showOnCaptureScreen = false;
    Goods reward;

    static constexpr bool sparse = true;

    void Fields(auto&& field) {
        field("name", name);
        field("type", type);
        field("event", event);
        field("count", count);
        field("stage", stage);
        field("icon", icon);
        field("showOnCaptureScreen", showOnCaptureScreen);
        field("reward", reward);
    }
};

struct QuestTables {
    static constexpr std::string_view file = "sandbox/quests.json";

    DailyRules daily;
    WeeklyRules weekly;
    std::vector<TutorTask> tutorial;

    void Fields(auto&& field) {
        field("daily", daily);
        field("weekly", weekly);
        field("tutorial", tutorial);
    }
};

} // namespace sandbox
