// The tutorial's tasks, shown in stages: the next stage appears once every reward of the stage before is taken.

#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FTutorQuest.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "sandbox/features/quests/QuestBook.h"
#include "sandbox/features/quests/QuestTables.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The stage of the first task, in list order, whose reward has not been taken; the last one when all are.
int StageShown(const Tutorial& tutorial) {
    // Relies on the table listing its tasks by rising stage. An empty table gives 0.
    int last = 0;
    for (const TutorTask& task : Table<QuestTables>().tutorial) {
        const auto state = tutorial.tasks.find(task.name);
        if (state == tutorial.tasks.end() || state->second.rewardAckTime <= 0) return task.stage;
        last = task.stage;
    }
    return last;
}

/// Gives each task of the shown stage its start, once.
void OpenStage(Call& call, Tutorial& tutorial) {
    // With tasks A and B in stage 1 and C in stage 2, C gets its start only after the rewards of
    // both A and B are taken. Tasks that already have a state are passed over, so their start time
    // stays.
    const int stage = StageShown(tutorial);
    for (const TutorTask& task : Table<QuestTables>().tutorial)
        if (task.stage <= stage && !tutorial.tasks.contains(task.name)) {
            tutorial.tasks[task.name].startTime = call.now;
            tutorial.changed = true;
        }
}

// Refuses a name that the table does not hold; the reference returned points into the table.
const TutorTask& TaskNamed(const std::string& name) {
    for (const TutorTask& task : Table<QuestTables>().tutorial)
        if (task.name == name) return task;
    throw Refusal("BAD_REQUEST");
}

// Adds one loot entry of the given type, and none for zero or less, so a reward without dust shows
// no dust line.
template <class Entry>
void Promised(FLoot& loot, int amount) {
    if (amount <= 0) return;
    const auto entry = New<Entry>();
    entry->qty = amount;
    loot.lootList.push_back(entry);
}

} // namespace

// Describes goods as loot for display and gives the player nothing; AcknowledgeTutorReward hands
// them over through Give.
Ptr<FLoot> Promise(const Goods& goods) {
    auto loot = New<FLoot>();
    for (const auto& [item, count] : goods.items) {
        const auto entry = New<FLootItemItem>();
        entry->item = item;
        entry->qty = count;
        loot->lootList.push_back(entry);
    }
    Promised<FLootItemDust>(*loot, goods.dust);
    Promised<FLootItemCoins>(*loot, goods.coins);
    Promised<FLootItemExp>(*loot, goods.experience);
    return loot;
}

// Marks every task as done and rewarded without giving the rewards. Afterwards CountForTutorial
// passes over the tasks and AcknowledgeTutorReward returns early, as both go by these times.
void FinishTutorial(Call& call) {
    Tutorial& tutorial = call.Own<Tutorial>();
    for (const TutorTask& task : Table<QuestTables>().tutorial) {
        TutorTaskState& state = tutorial.tasks[task.name];
        state.progress = task.count;
        state.startTime = state.readTime = state.finishTime = state.rewardAckTime = call.now;
    }
    tutorial.changed = true;
}

void CountForTutorial(Call& call, const std::string& event) {
    Tutorial& tutorial = call.Own<Tutorial>();
    // Opening the stage first lets the very first event count, when no task has a state yet.
    OpenStage(call, tutorial);
    for (const TutorTask& task : Table<QuestTables>().tutorial) {
        const auto state = tutorial.tasks.find(task.name);
        // A task without a state belongs to a stage not yet open, so events that come before its
        // stage are not counted towards it.
        if (task.event != event || state == tutorial.tasks.end() || state->second.finishTime > 0) continue;
        TutorTaskState& progress = state->second;
        // For a count of 3, the third event brings progress to 3 and sets the finish time; a
        // fourth is stopped by the test above. One event advances every open task that waits for
        // it.
        progress.progress = std::min(progress.progress + 1, task.count);
        if (progress.progress >= task.count) progress.finishTime = call.now;
        tutorial.changed = true;
    }
}

Ptr<FTutorQuestUpdate> BuildTutorial(Call& call) {
    Tutorial& tutorial = call.Own<Tutorial>();
    OpenStage(call, tutorial);
    auto update = New<FTutorQuestUpdate>();
    // What is still to do, or to be rewarded, comes before what is over, each in the table's order.
    std::vector<Ptr<FTutorQuest>> over;
    for (const TutorTask& task : Table<QuestTables>().tutorial) {
        const auto state = tutorial.tasks.find(task.name);
        // Later stages have no state yet and stay out of the update.
        if (state == tutorial.tasks.end()) continue;
        auto quest = New<FTutorQuest>();
        quest->name = task.name;
        quest->icon = task.icon;
        quest->questType = task.type;
        quest->count = task.count;
        quest->currentValue = state->second.progress;
        quest->startTime = state->second.startTime;
        quest->readTime = state->second.readTime;
        quest->finishTime = state->second.finishTime;
        quest->rewardAckTime = state->second.rewardAckTime;
        quest->rewardConfig = Promise(task.reward);
        quest->showOnCaptureScreen = task.showOnCaptureScreen;
        (quest->IsRewarded() ? over : update->tutorQuests).push_back(quest);
    }
    update->tutorQuests.insert(update->tutorQuests.end(), over.begin(), over.end());
    // Cleared last, because OpenStage above may have set it and this update already carries that
    // change.
    tutorial.changed = false;
    return update;
}

void ReadTutorTask(Call& call, const std::string& name) {
    // Called only for its refusal of unknown names; the lookup below refuses tasks whose stage has
    // not opened.
    TaskNamed(name);
    Tutorial& tutorial = call.Own<Tutorial>();
    const auto state = tutorial.tasks.find(name);
    if (state == tutorial.tasks.end()) throw Refusal("BAD_REQUEST");
    // Keeps the time of the first reading when the task is read again.
    if (state->second.readTime == 0) state->second.readTime = call.now;
}

void AcknowledgeTutorReward(Call& call, const std::string& name) {
    const TutorTask& task = TaskNamed(name);
    Tutorial& tutorial = call.Own<Tutorial>();
    const auto state = tutorial.tasks.find(name);
    // A reward can be taken only once the task is finished; a task not yet opened is refused in
    // the same way.
    if (state == tutorial.tasks.end() || state->second.finishTime <= 0) throw Refusal("BAD_REQUEST");
    if (state->second.rewardAckTime > 0) return; // taken already: nothing twice
    // Must be set before OpenStage runs below, since StageShown goes by this time to decide
    // whether the stage is over.
    state->second.rewardAckTime = call.now;
    const Gains gains = Give(call, task.reward);
    // The details are built from the loot that Give reports, not from the table's promise, by a
    // lambda that is called on the spot.
    AddJournalRecord(call, EventLogType::TUTOR_QUEST_COMLPETED, [&] {
        JournalDetails details = LootDetails(*gains.loot);
        details[LogDetailsType::QUEST_NAME] = task.name;
        details[LogDetailsType::QUEST_ICON] = task.icon;
        return details;
    }());
    // If this was the stage's last reward, the next stage's tasks start now instead of at the next
    // event or update.
    OpenStage(call, tutorial);
}

} // namespace sandbox
