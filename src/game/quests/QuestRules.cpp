/*
 * Works out from the protocol messages what the quest pages say and allow. The functions keep no
 * state and can be called in any order; what depends on the moment, such as the elapsed time or
 * the kind of page, is passed in by the caller.
 */
#include "game/quests/QuestRules.h"

#include "protocol/EnumTraits.h"
#include "protocol/messages/FDailyQuest.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemArtifact.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FLootItemRecipe.h"
#include "protocol/messages/FObeliskDetails.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FWeeklyQuest.h"
#include "protocol/messages/FWeeklyQuestFragment.h"

#include <algorithm>
#include <cmath>

namespace KorvelithGo::QuestRules {
namespace {

template <class Kind>
bool Is(const Ptr<FBaseLootItem>& item) {
    return bool(item.As<Kind>());
}

} // namespace

std::string DailyDescriptionName(const FDailyQuest& quest) {
    if (!quest.type) return {};
    // A capture quest without an element falls through to the plain name of its type.
    if (*quest.type == QuestType::CAPTURE_WILD_MONSTER_ELEMENT && quest.elementType)
        return fmt::format("CAPTURE_WILD_MONSTER_{}", EnumName(*quest.elementType));
    return std::string(EnumName(*quest.type));
}

int CooldownLeft(int nextIn, double elapsed) {
    // A value of 0 or less is returned as it is. Otherwise 10 seconds with 3.2 elapsed give
    // ceil(6.8) = 7, and with 12 elapsed give -2, which still means no wait. Negative elapsed time
    // counts as 0, so the result never exceeds nextIn.
    if (nextIn <= 0) return nextIn;
    // Whole seconds, rounded up, so that a wait never shows as over before it is.
    return int(std::ceil(double(nextIn) - std::max(elapsed, 0.0)));
}

bool getFragmentButtonAvailable(const FWeeklyQuest* quest, const FObeliskDetails* obelisk) {
    if (!quest) return true;
    return quest->isActive() && !quest->allOpen && !(obelisk && obelisk->fragment);
}

WeeklyDescription DescribeWeekly(const FWeeklyQuest& quest, bool isObelisk, bool fragmentAvailable) {
    // The order of the tests matters: a completed quest says so even if it is inactive, and an
    // inactive one gets the reset text even if all is open. The returns after these three can rely
    // on an active quest with fragments left.
    if (quest.completed) return {"key.quest.weekly.descr.top.completed", {}, {}};
    if (!quest.isActive()) return {"key.quest.weekly.descr.top.reset", {}, {}};
    if (quest.allOpen) return {"key.quest.weekly.descr.top.allOpen", "key.quest.weekly.descr.bot.allOpen", {}};
    const std::string top = "key.quest.weekly.descr.top.notAllOpen";
    if (!isObelisk) return {top, "key.quest.weekly.descr.bot.notAllOpen.menu", true};
    if (fragmentAvailable) return {top, {}, false};
    return {top, "key.quest.weekly.descr.bot.notAllOpen.obelisk", true};
}

std::optional<Vec2> TargetPositionDeltas(int number) {
    if (number < 0 || number >= fragmentCount) return std::nullopt;
    // Columns count from the middle one and rows from the bottom: number 5 is row 1, column 2,
    // giving {300, 300}, and number 0 gives {-300, 0}.
    const int row = number / 3, column = number % 3;
    return Vec2{float(column - 1) * fragmentCell, float(row) * fragmentCell};
}

Ptr<FTutorQuest> NextToReward(const FTutorQuestUpdate* update) {
    if (!update) return nullptr;
    for (const Ptr<FTutorQuest>& quest : update->tutorQuests)
        if (quest && quest->IsCompleted() && !quest->IsRewarded()) return quest;
    return nullptr;
}

std::vector<std::string> RewardDescriptionKeys(const FLoot& reward) {
    const auto any = [&](auto test) {
        return std::ranges::any_of(reward.lootList, [&](const Ptr<FBaseLootItem>& item) { return item && test(item); });
    };
    const auto isItem = [](const Ptr<FBaseLootItem>& item) {
        // Eggs and runes have keys of their own; without this exclusion an egg held as an
        // FLootItemItem would add the items key too.
        return (Is<FLootItemItem>(item) && !FLoot::IsEgg(item) && !FLoot::IsRune(item)) || Is<FLootItemArtifact>(item);
    };
    const auto isMagic = [](const Ptr<FBaseLootItem>& item) {
        return FLoot::IsRune(item) || Is<FLootItemRecipe>(item);
    };
    std::vector<std::string> keys;
    if (any(FLoot::IsEgg)) keys.emplace_back("quest.tutor.dialog.reward.desc.egg");
    if (any(isItem)) keys.emplace_back("quest.tutor.dialog.reward.desc.items");
    if (any(isMagic)) keys.emplace_back("quest.tutor.dialog.reward.desc.magic");
    if (any(Is<FLootItemExp>)) keys.emplace_back("quest.tutor.dialog.reward.desc.exp");
    if (any(Is<FLootItemDust>)) keys.emplace_back("quest.tutor.dialog.reward.desc.dust");
    if (any(Is<FLootItemCoins>)) keys.emplace_back("quest.tutor.dialog.reward.desc.coins");
    return keys;
}

ResultRows PickResultRows(const FLoot& loot) {
    ResultRows rows;
    if (loot.lootList.empty() || !loot.lootList.front()) return rows;
    rows.first = loot.lootList.front();
    for (const Ptr<FBaseLootItem>& item : loot.lootList) {
        // The loop starts at the front again, so the first item must be skipped here or it would
        // fill both rows. Experience, dust, coins give experience and coins: the exclusion of dust
        // and experience applies to the second row only.
        if (!item || item == rows.first || Is<FLootItemDust>(item) || Is<FLootItemExp>(item)) continue;
        rows.second = item;
        break;
    }
    return rows;
}

} // namespace KorvelithGo::QuestRules
