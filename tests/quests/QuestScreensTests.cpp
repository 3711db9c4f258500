// The quests' screens on their own: what they show for odd details, and which picture goes where.
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/loot/LootViews.h"
#include "game/quests/GoldenRewardIcon.h"
#include "game/quests/ObeliskPanelController.h"
#include "game/quests/QuestResultController.h"
#include "game/quests/QuestViews.h"
#include "game/quests/TutorQuests.h"
#include "game/quests/WeeklyQuestPanel.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FDailyQuest.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FHatchedEggs.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemItem.h"
#include "protocol/messages/FObeliskDetails.h"
#include "protocol/messages/FQuestCompleted.h"
#include "protocol/messages/FTutorQuest.h"
#include "protocol/messages/FWeeklyQuest.h"
#include "protocol/messages/FWeeklyQuestFragment.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/widgets/TextTimer.h"
#include "tests/shell/ShellTest.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using namespace testing;

// The bytes are SVG text, in spite of the name. The tests rely on the picture decoder accepting
// them, in contrast to the bytes {1, 2, 3} further down.
std::vector<uint8_t> SquarePng() {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#F2B33D"/></svg>)";
    return {svg.begin(), svg.end()};
}

class QuestScreens : public ShellTest {
protected:
    // The views are registered before any test body asks the context for a screen. The level is
    // written to the static profile, so it has to be set anew for each test rather than trusted to
    // last from the one before.
    QuestScreens() {
        RegisterQuestViews();
        UserProfile::avaUpdate->level = 20;
    }

    // Only an id and a place are filled in. Both quests and the fragment are left unset, so a test
    // adds just the part it examines, and the bare details serve as the case with no daily quest.
    Ptr<FObeliskDetails> Details() {
        auto details = New<FObeliskDetails>();
        details->id = "obelisk-1";
        details->coords = New<GeoCoords>(50.7763, 6.0836);
        return details;
    }

    /// Shown, with both pages made.
    ObeliskPanelController& Obelisk(const Ptr<FObeliskDetails>& details) {
        ObeliskPanelController& obelisk = context.Obelisk();
        obelisk.Show(details);
        RunFrames(3);
        // The form is updated from the same details object that Show was given, so the screen a
        // caller receives has already been through one update.
        obelisk.UpdateForm(details, false);
        return obelisk;
    }

    // Inactive children are searched too, because the weekly page need not be the one on view. The
    // result is dereferenced unchecked, so the page must exist already: call this after Obelisk().
    WeeklyQuestPanel& Weekly(ObeliskPanelController& obelisk) {
        return *obelisk.Object().FindInChildren<WeeklyQuestPanel>(Search::IncludeInactive);
    }
};

TEST_F(QuestScreens, DetailsWithoutADailyQuestShowNoQuestAndNoWait) {
    ObeliskPanelController& obelisk = Obelisk(Details());
    EXPECT_TRUE(Shown("NoQuest").IsActive());
    EXPECT_EQ(scene.Find("YesQuest"), nullptr);
    // With no daily quest there is no waiting time to count down, so the button for getting one
    // has to be there at once.
    EXPECT_TRUE(Shown("GetQuest").IsActive());
    obelisk.Hide();
}

TEST_F(QuestScreens, ANewPieceOutsideTheGridOrNoPictureLeavesNoLargeViewOverThePage) {
    // Cell 2 already holds a good picture whatever the arguments are. Only the new piece's number
    // and bytes vary, so a difference in the large view can come from nothing else.
    const auto fresh = [&](int number, std::vector<uint8_t> bytes) {
        auto details = Details();
        details->justOpened = true;
        details->weeklyQuest = New<FWeeklyQuest>();
        details->weeklyQuest->openFragments[2] = SquarePng();
        details->fragment = New<FWeeklyQuestFragment>();
        details->fragment->fragmentNumber = number;
        details->fragment->data = std::move(bytes);
        return details;
    };
    // The picture is good here and only the number is wrong: 12 has no cell to fly into.
    ObeliskPanelController& obelisk = Obelisk(fresh(12, SquarePng()));
    WeeklyQuestPanel& page = Weekly(obelisk);
    EXPECT_FALSE(page.fragmentImg->Object().IsActiveSelf()) << "number 12";

    // Now the number is good and the bytes are no picture. The same panel is shown again without
    // hiding it first, so the page also has to cope with new details arriving on top of old ones.
    obelisk.Show(fresh(2, {1, 2, 3}));
    EXPECT_FALSE(page.fragmentImg->Object().IsActiveSelf()) << "no picture";

    const Ptr<FObeliskDetails> good = fresh(2, SquarePng());
    obelisk.Show(good);
    // This is the counterpart of the two refusals: with a valid number and a valid picture the
    // large view does appear, which shows that the earlier checks did not pass merely because it
    // never does.
    EXPECT_TRUE(page.fragmentImg->Object().IsActiveSelf());
    RunSeconds(3);
    EXPECT_FALSE(page.fragmentImg->Object().IsActiveSelf()) << "it has gone into its cell";
    // White leaves the picture in cell 2 untinted, so it is visible. Cell 0 has no open fragment
    // and must stay transparent, which shows that the landing touched its own cell and not the
    // whole grid.
    EXPECT_EQ(page.templates[2]->map->GetColor(), colors::white);
    EXPECT_EQ(page.templates[0]->map->GetColor(), WeeklyQuestPanel::Transparent);

    // Stepping out of reach refills the page from the same details: the piece does not fly again.
    obelisk.onTooFarChanged(true);
    EXPECT_FALSE(page.fragmentImg->Object().IsActiveSelf());
    obelisk.Hide();
}

// Both waits are 90 s. The refill comes after 80 s, and 11 s more bring the total to about 91 s,
// just past the end. Had the refill started the waits afresh, the button would stay locked until
// about 170 s.
TEST_F(QuestScreens, ARefillKeepsTheCoolDownRunningFromTheDetailsArrival) {
    auto details = Details();
    details->dailyQuest = New<FDailyQuest>();
    details->dailyQuest->id = "daily-1";
    details->dailyQuest->type = QuestType::CAPTURE_WILD_MONSTER;
    details->dailyQuest->count = 3;
    details->dailyQuest->nextDailyQuestIn = 90;
    details->weeklyQuest = New<FWeeklyQuest>();
    details->weeklyQuest->openFragments[0] = SquarePng();
    details->weeklyQuest->nextWeeklyQuestIn = 90;
    ObeliskPanelController& obelisk = Obelisk(details);
    RunSeconds(80);
    // The range signal serves as the refill here: it makes the page fill itself again from details
    // that are by now 80 s old.
    obelisk.onTooFarChanged(false);
    RunFrames(2);
    const Text& weeklyWait = *Weekly(obelisk).cooldown->Object().FindInChildren<Text>();
    // About 10 s are left at this point, so no minute may appear in the text. A wait begun again
    // at 90 s would show one.
    EXPECT_THAT(weeklyWait.GetText(), Not(HasSubstr("1m"))) << "the treasure's wait runs on too";
    RunSeconds(11);
    EXPECT_EQ(Shown("ChangeQuest").Get<Button>().IsInteractable(), true) << "90 s after the details came";
    obelisk.Hide();
}

// One controller shows three results in a row with no Close between them. Whatever a result does
// not set itself is therefore left over from the one before, and that is what the checks look for.
TEST_F(QuestScreens, EmptyLootShowsNeitherRowAndAGoldenEggHidesWhatAnEarlierResultShowed) {
    QuestResultController& result = context.QuestResultController();
    auto twoRows = New<FQuestCompleted>();
    twoRows->loot = New<FLoot>();
    auto coins = New<FLootItemCoins>();
    coins->qty = 40;
    auto balls = New<FLootItemItem>();
    balls->item = ItemType::MAGIC_BALL_SIMPLE;
    balls->qty = 5;
    // The list's order decides the rows: the coins go to item1 and the balls to item2, hence "+5"
    // in the second.
    twoRows->loot->lootList = {coins, balls};
    result.Show(twoRows);
    EXPECT_TRUE(result.item2->Object().IsActiveSelf());
    // The count is seen, with the badge that holds it.
    EXPECT_TRUE(result.item1->lootItemQuantity->Object().IsActive());
    EXPECT_TRUE(result.item2->lootItemQuantity->Object().IsActive());
    EXPECT_EQ(result.item2->lootItemQuantity->GetText(), "+5");

    auto golden = New<FQuestCompleted>();
    golden->loot = New<FLoot>();
    golden->goldenEgg = New<FHatchedEggs>();
    golden->goldenEgg->egg = New<FEgg>();
    golden->goldenEgg->egg->chooseCreature = true;
    result.Show(golden);
    log.TakeFaults(); // the test has no bundle of artifact pictures
    // The golden result has an empty loot list, so the second row must go, and the first must drop
    // the "+40" kind of count it had for the coins.
    EXPECT_FALSE(result.item2->Object().IsActiveSelf());
    EXPECT_FALSE(result.item1->lootItemQuantity->Object().IsActive());

    auto empty = New<FQuestCompleted>();
    empty->loot = New<FLoot>();
    result.Show(empty);
    // Empty loot hides the rows but not the dialog, which the player still has to see and close.
    EXPECT_TRUE(result.Object().IsActiveSelf());
    EXPECT_FALSE(result.item1->Object().IsActiveSelf());
    EXPECT_FALSE(result.item2->Object().IsActiveSelf());
    result.Close();
}

// The first row stays the same while the second takes a different reward each round, so the two
// names differ in length in different ways. Rows centred one by one would put their icons at
// different places.
TEST_F(QuestScreens, TheRewardsPicturesStandInOneColumnWhateverTheLengthsOfTheirNames) {
    QuestResultController& result = context.QuestResultController();
    auto balls = New<FLootItemItem>();
    balls->item = ItemType::MAGIC_BALL_NORMAL;
    balls->qty = 5;
    auto coins = New<FLootItemCoins>();
    coins->qty = 40;
    auto potion = New<FLootItemItem>();
    potion->item = ItemType::POTION_RESURRECTION_2;
    potion->qty = 1;
    // Screen coordinates are compared, since local positions under two different rows would say
    // nothing about whether the icons line up.
    const auto left = [](const QuestResultDataItem& row) {
        return RectTransform::Of(row.lootItemIcon->Object()).ScreenRect().min.x;
    };
    for (const Ptr<FBaseLootItem>& second : std::vector<Ptr<FBaseLootItem>>{coins, potion}) {
        auto completed = New<FQuestCompleted>();
        completed->loot = New<FLoot>();
        completed->loot->lootList = {balls, second};
        result.Show(completed);
        RunFrames(2);
        // A hidden row has no meaningful place on the screen, so the test stops here rather than
        // measure one.
        ASSERT_TRUE(result.item2->Object().IsActive());
        EXPECT_NEAR(left(*result.item1), left(*result.item2), 0.5f) << result.item2->lootItemText->GetText();
        const Rect card = RectTransform::Of(*result.Object().Find("Dialog")).ScreenRect();
        const Rect rows = RectTransform::Of(*result.item1->Object().Parent()).ScreenRect();
        // The two rows together stay in the middle of the card.
        EXPECT_NEAR(rows.min.x - card.min.x, card.max.x - rows.max.x, 1.f);
        result.Close();
    }
}

TEST_F(QuestScreens, TheLootFeedFliesUnderTheResultWhileItIsUpAndOverThePanelsAgainAfter) {
    // The feed has to be built first, because the next line dereferences the context's loot
    // controller.
    BuildLootFeed(context);
    GameObject& feed = context.lootController->Object();
    const GameObject& panels = *context.globalPanelsContainer;
    // A later sibling is drawn over an earlier one, so the feed normally comes straight after the
    // panels. This is an ASSERT because the later checks compare against this starting order.
    ASSERT_EQ(feed.SiblingIndex(), panels.SiblingIndex() + 1);
    QuestResultController& result = context.QuestResultController();
    auto coins = New<FLootItemCoins>();
    coins->qty = 40;
    auto completed = New<FQuestCompleted>();
    completed->loot = New<FLoot>();
    completed->loot->lootList = {coins};
    // A second round shows that closing restores the order fully. If Show or Close shifted the
    // feed by one place too many, the error would appear when they are repeated.
    for (int round = 0; round < 2; ++round) {
        result.Show(completed);
        // With the feed at 3 and the panels at 4, the feed lies directly under them. After Close
        // the panels are at 3 and the feed at 4.
        EXPECT_EQ(feed.SiblingIndex() + 1, panels.SiblingIndex()) << "under the card that lists the same rewards";
        result.Close();
        EXPECT_EQ(feed.SiblingIndex(), panels.SiblingIndex() + 1);
    }
    // The panels are hidden at once, without a close, when the world returns or the session ends.
    result.Show(completed);
    // Putting the feed back must not depend on Close alone, as this path bypasses it.
    result.Object().SetActive(false);
    EXPECT_EQ(feed.SiblingIndex(), panels.SiblingIndex() + 1);
}

TEST_F(QuestScreens, ARowsIconGoesToTheDetailsOnlyWhileTheyShowThatTask) {
    // Name and icon are the two values the details are matched by, so they are the parameters. The
    // reward is an empty FLoot rather than null.
    const auto task = [](std::string name, std::string icon) {
        auto quest = New<FTutorQuest>();
        quest->name = std::move(name);
        quest->icon = std::move(icon);
        quest->count = 1;
        quest->rewardConfig = New<FLoot>();
        return quest;
    };
    TutorQuestDetailsController& details = context.TutorQuestDetailsPanel();
    details.Show(task("FIRST_STOP", "UI/quest/tasks/stop"), nullptr);
    const TexturePtr shown = details.Icon->GetTexture();

    TutorQuestItem* row = nullptr;
    // The row is put together by hand, and its references are filled inside the creation callback,
    // so SetData finds every part assigned here in place.
    GameObject::Create("Row", [&](GameObject& root) {
        row = &root.Add<TutorQuestItem>();
        row->Icon = root.AddChild("Icon").Add<Image>();
        row->NameText = root.AddChild("Name").Add<engine::Text>();
        row->CounterText = root.AddChild("Counter").Add<engine::Text>();
        for (engine::Ref<GameObject>* part : {&row->Counter, &row->NewLabel, &row->FinishedLabel, &row->Check})
            *part = root.AddChild("Part");
        row->RewardBox = root.AddChild("Rewards").Add<TutorQuestRewardBox>();
    });
    row->SetData(task("FIRST_CATCH", "UI/quest/tasks/catch"));
    EXPECT_EQ(row->Icon->GetTexture()->Name(), engine::Texture::Load("UI/quest/tasks/catch")->Name());
    EXPECT_EQ(details.Icon->GetTexture(), shown) << "the details show another task";

    // A matching name is not enough: the icon's path must be the same as well, or a late picture
    // would replace the one the details asked for.
    row->SetData(task("FIRST_STOP", "UI/quest/tasks/book"));
    EXPECT_EQ(details.Icon->GetTexture(), shown) << "the details show that task with another icon";
    row->SetData(task("FIRST_STOP", "UI/quest/tasks/stop"));
    EXPECT_EQ(details.Icon->GetTexture(), engine::Texture::Load("UI/quest/tasks/stop"));
    details.Hide();
}

TEST_F(QuestScreens, TheGoldenCounterShowsItselfWhileThereAreRewardsUntilAScreenDecides) {
    // The profile is set before the icon is made, because the icon's first state is taken from it:
    // no rewards, so hidden.
    UserProfile::avaUpdate->goldenRewardCount = 0;
    UserProfile::avaUpdate->goldenRewardLimit = 5;
    GoldenRewardIcon* icon = nullptr;
    GameObject::Create("Golden", [&](GameObject& root) {
        icon = &root.Add<GoldenRewardIcon>();
        icon->counterText = root.AddChild("Count").Add<engine::Text>();
    });
    EXPECT_FALSE(icon->Object().IsActiveSelf());
    // The update is a copy, so changing its count leaves the shared profile alone and the icon
    // learns of it through OnAvaUpdate only.
    const auto player = New<FAvaUpdate>(*UserProfile::avaUpdate);
    player->goldenRewardCount = 2;
    icon->OnAvaUpdate(player);
    EXPECT_TRUE(icon->Object().IsActiveSelf());
    EXPECT_EQ(icon->counterText->GetText(), "2/5");
    // From this call on the screen decides. A count of 0, which hid the icon at the start, now
    // changes the text to "0/5" and nothing else.
    icon->SetVisible(true);
    player->goldenRewardCount = 0;
    icon->OnAvaUpdate(player);
    EXPECT_TRUE(icon->Object().IsActiveSelf());
    EXPECT_EQ(icon->counterText->GetText(), "0/5");
}

} // namespace
} // namespace KorvelithGo
