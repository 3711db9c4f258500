// The quests' rules that need no scene.
#include "game/quests/QuestRules.h"
#include "protocol/messages/FDailyQuest.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FLootItemRecipe.h"
#include "protocol/messages/FObeliskDetails.h"
#include "protocol/messages/FTutorQuest.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FWeeklyQuest.h"
#include "protocol/messages/FWeeklyQuestFragment.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using namespace testing;

// Works for loot kinds that have a qty field; bag items also need their type and are made below.
template <class Kind>
Ptr<FBaseLootItem> Item(int qty) {
    auto item = New<Kind>();
    item->qty = qty;
    return item;
}

Ptr<FBaseLootItem> BagItem(ItemType type, int qty = 1) {
    auto item = New<FLootItemItem>();
    item->item = type;
    item->qty = qty;
    return item;
}

FLoot LootOf(std::vector<Ptr<FBaseLootItem>> items) {
    FLoot loot;
    loot.lootList = std::move(items);
    return loot;
}

TEST(DailyRules, AnElementCaptureNamesItsElementAndTheOthersTheirType) {
    FDailyQuest quest;
    // A quest whose type was not set has no description name.
    EXPECT_EQ(QuestRules::DailyDescriptionName(quest), "");
    quest.type = QuestType::CAPTURE_WILD_MONSTER_ELEMENT;
    EXPECT_EQ(QuestRules::DailyDescriptionName(quest), "CAPTURE_WILD_MONSTER_ELEMENT");
    quest.elementType = ElementType::WATER;
    // The element takes the place of the word ELEMENT at the end of the type's name. Without an
    // element the plain name stays, as above.
    EXPECT_EQ(QuestRules::DailyDescriptionName(quest), "CAPTURE_WILD_MONSTER_WATER");
    // The element is still WATER here, and a type that is not about elements ignores it.
    quest.type = QuestType::CHAIN_OF_STOP;
    EXPECT_EQ(QuestRules::DailyDescriptionName(quest), "CHAIN_OF_STOP");
}

TEST(DailyRules, ACoolDownCountsFromTheDetailsArrivalNotFromEachRefill) {
    EXPECT_EQ(QuestRules::CooldownLeft(90, 0), 90);
    // 90 less 30.2 is 59.8, shown as 60: a started second still counts in full.
    EXPECT_EQ(QuestRules::CooldownLeft(90, 30.2), 60);
    // Once the time is over the result may be zero or below, so callers must test for that and not
    // for zero alone.
    EXPECT_LE(QuestRules::CooldownLeft(90, 90), 0);
    EXPECT_LE(QuestRules::CooldownLeft(90, 200), 0);
    EXPECT_EQ(QuestRules::CooldownLeft(0, 5), 0);
}

TEST(WeeklyRules, TheFragmentButtonIsOfferedWhileThisObeliskHasOneToGive) {
    FWeeklyQuest quest;
    FObeliskDetails obelisk;
    EXPECT_TRUE(QuestRules::getFragmentButtonAvailable(nullptr, &obelisk)) << "no quest yet";
    // A quest without any open fragment counts as reset, and that differs from having no quest,
    // where the button is offered.
    EXPECT_FALSE(QuestRules::getFragmentButtonAvailable(&quest, &obelisk)) << "a quest that was reset";
    quest.openFragments[3] = {1, 2, 3};
    EXPECT_TRUE(QuestRules::getFragmentButtonAvailable(&quest, &obelisk));
    obelisk.fragment = New<FWeeklyQuestFragment>();
    EXPECT_FALSE(QuestRules::getFragmentButtonAvailable(&quest, &obelisk)) << "this obelisk gave one";
    obelisk.fragment = nullptr;
    // With all fragments open nothing is left to give, even at an obelisk that gave none.
    quest.allOpen = true;
    EXPECT_FALSE(QuestRules::getFragmentButtonAvailable(&quest, &obelisk));
}

TEST(WeeklyRules, TheDescriptionsFollowTheQuestsState) {
    FWeeklyQuest quest;
    const auto describe = [&](bool obelisk, bool available) {
        const auto lines = QuestRules::DescribeWeekly(quest, obelisk, available);
        // The last value has three states: shown, hidden, or empty where the rules leave the
        // matter open.
        return std::tuple(lines.top, lines.bottom, lines.bottomShown);
    };
    EXPECT_EQ(describe(true, true), std::tuple("key.quest.weekly.descr.top.reset", "", std::nullopt));
    // One open fragment is enough to leave the reset state.
    quest.openFragments[0] = {1};
    EXPECT_EQ(describe(true, true), std::tuple("key.quest.weekly.descr.top.notAllOpen", "", std::optional(false)));
    EXPECT_EQ(describe(true, false), std::tuple("key.quest.weekly.descr.top.notAllOpen",
                                                "key.quest.weekly.descr.bot.notAllOpen.obelisk", std::optional(true)));
    // Away from an obelisk the line for the menu is shown, even though the fragment counts as
    // available.
    EXPECT_EQ(describe(false, true), std::tuple("key.quest.weekly.descr.top.notAllOpen",
                                                "key.quest.weekly.descr.bot.notAllOpen.menu", std::optional(true)));
    quest.allOpen = true;
    EXPECT_EQ(describe(true, false),
              std::tuple("key.quest.weekly.descr.top.allOpen", "key.quest.weekly.descr.bot.allOpen", std::nullopt));
    // The quest is now both all open and completed, and completed wins.
    quest.completed = true;
    EXPECT_EQ(describe(true, false), std::tuple("key.quest.weekly.descr.top.completed", "", std::nullopt));
}

TEST(WeeklyRules, NineCellsOfThreeHundredLieRowByRowUpwardAndNoOtherNumberHasOne) {
    // The remainder by 3 gives the column, starting at -300, and the quotient the row, starting at
    // 0. Number 5 has remainder 2 and quotient 1, so it lies at 300, 300.
    const std::vector<Vec2> expected{{-300, 0},  {0, 0},      {300, 0}, {-300, 300}, {0, 300},
                                     {300, 300}, {-300, 600}, {0, 600}, {300, 600}};
    for (int number = 0; number < 9; ++number)
        EXPECT_EQ(QuestRules::TargetPositionDeltas(number), expected[size_t(number)]) << number;
    EXPECT_EQ(QuestRules::TargetPositionDeltas(-1), std::nullopt);
    EXPECT_EQ(QuestRules::TargetPositionDeltas(9), std::nullopt);
}

TEST(TutorRules, TheFirstFinishedTaskWithoutItsRewardIsOfferedInListOrder) {
    auto update = New<FTutorQuestUpdate>();
    EXPECT_EQ(QuestRules::NextToReward(nullptr), nullptr);
    const auto task = [&](long finished, long rewarded) {
        auto quest = New<FTutorQuest>();
        quest->finishTime = finished;
        quest->rewardAckTime = rewarded;
        update->tutorQuests.push_back(quest);
        return quest;
    };
    // The first task is unfinished and the second has its reward already, so both are passed over.
    // The last two qualify, and the earlier in the list wins.
    task(0, 0);
    task(5, 6);
    const Ptr<FTutorQuest> first = task(7, 0);
    task(8, 0);
    EXPECT_EQ(QuestRules::NextToReward(update.Get()), first);
}

TEST(TutorRules, TheRewardIsDescribedKindByKindInAFixedOrder) {
    // The coins come first in the loot, yet the egg is described first: the order belongs to the
    // kinds, not to the list.
    EXPECT_THAT(QuestRules::RewardDescriptionKeys(LootOf({Item<FLootItemCoins>(5), BagItem(ItemType::EGG_KM_2)})),
                ElementsAre("quest.tutor.dialog.reward.desc.egg", "quest.tutor.dialog.reward.desc.coins"));
    // Five items give four keys, since a kind is described once however many items fall under it.
    // Dust leads the loot and still comes last.
    EXPECT_THAT(QuestRules::RewardDescriptionKeys(
                    LootOf({Item<FLootItemDust>(1), BagItem(ItemType::RUNE_1), Item<FLootItemRecipe>(1),
                            BagItem(ItemType::LURE), Item<FLootItemExp>(9)})),
                ElementsAre("quest.tutor.dialog.reward.desc.items", "quest.tutor.dialog.reward.desc.magic",
                            "quest.tutor.dialog.reward.desc.exp", "quest.tutor.dialog.reward.desc.dust"));
    EXPECT_THAT(QuestRules::RewardDescriptionKeys(LootOf({})), IsEmpty());
}

TEST(ResultRules, TheSecondRowSkipsDustAndExperienceAndEmptyLootHasNoRows) {
    const auto coins = Item<FLootItemCoins>(100), dust = Item<FLootItemDust>(50), exp = Item<FLootItemExp>(200);
    const auto potion = BagItem(ItemType::POTION_HEAL_1, 3);

    QuestRules::ResultRows rows = QuestRules::PickResultRows(LootOf({coins, dust, exp}));
    EXPECT_EQ(rows.first, coins);
    EXPECT_EQ(rows.second, nullptr);

    // Experience may fill the first row, as whatever comes first does; the skipping applies to the
    // second row, which takes the potion. In the loot above nothing but dust and experience
    // followed the coins, so that row stayed empty.
    rows = QuestRules::PickResultRows(LootOf({exp, potion, dust}));
    EXPECT_EQ(rows.first, exp);
    EXPECT_EQ(rows.second, potion);

    rows = QuestRules::PickResultRows(LootOf({}));
    EXPECT_EQ(rows.first, nullptr);
    EXPECT_EQ(rows.second, nullptr);
}

} // namespace
} // namespace KorvelithGo
