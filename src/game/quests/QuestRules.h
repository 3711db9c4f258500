// The quests' rules that need no scene: which texts to show, what a button allows, which loot goes in which row.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace KorvelithGo {

namespace QuestRules {

/// The name after "quest.desc.": an element capture names its element, as CAPTURE_WILD_MONSTER_FIRE.
std::string DailyDescriptionName(const FDailyQuest& quest);
/// Seconds of a cool-down still to run, `elapsed` seconds after the details arrived; 0 or less means none.
int CooldownLeft(int nextIn, double elapsed);

/// The obelisk may give its fragment: always without a quest; else while an active quest has fragments to open and
/// this obelisk has not given one.
bool getFragmentButtonAvailable(const FWeeklyQuest* quest, const FObeliskDetails* obelisk);

/// The keys of the weekly page's two description lines; an empty bottom key means an empty line, and `bottomShown`
/// is set only where the page changes the line's visibility.
struct WeeklyDescription {
    std::string top, bottom;
    std::optional<bool> bottomShown;
};
WeeklyDescription DescribeWeekly(const FWeeklyQuest& quest, bool isObelisk, bool fragmentAvailable);

/// Fragments are numbered 0 to 8, a 3 by 3 grid with 0 at the bottom left; each cell is 300 units.
inline constexpr int fragmentCount = 9;
inline constexpr float fragmentCell = 300;
/// Where fragment `number`'s cell lies from the large view's resting place; none outside 0 to 8.
std::optional<Vec2> TargetPositionDeltas(int number);

/// The first completed task that has not been rewarded, in list order; null for none.
Ptr<FTutorQuest> NextToReward(const FTutorQuestUpdate* update);
/// The reward description's keys, in order; empty when the reward holds none of the kinds.
std::vector<std::string> RewardDescriptionKeys(const FLoot& reward);

/// The result screen's rows: the first loot item, and the first other one that is neither dust nor experience.
struct ResultRows {
    Ptr<FBaseLootItem> first, second;
};
ResultRows PickResultRows(const FLoot& loot);

} // namespace QuestRules
} // namespace KorvelithGo
