/*
 * Feeds loot to the loot controller and checks two results apart from each other: the rows on
 * screen and the balls counted in the cached bag. Loot reaches the bag as soon as it is handed
 * over, whether its rows show now, are held back for later or never appear. The fixture shortens
 * the feed's timings and starts from a known bag, so that row counts after a given time and sums
 * of items can be stated exactly. A last test needs no scene and checks the text built for each
 * kind of loot.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/Register.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/loot/LootItemSlot.h"
#include "game/collection/loot/LootViews.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FBuddy.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemDistance.h"
#include "protocol/messages/FLootItemInstantUseItem.h"
#include "protocol/messages/FLootItemItem.h"
#include "service/cache/Cache.h"
#include "shell/boot/ShellScreens.h"
#include "shell/dialogs/CandieNotification.h"
#include "state/TimeSpanEx.h"
#include "tests/shell/ShellTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

Ptr<FBaseLootItem> Item(ItemType type, int qty, bool streak = false) {
    auto item = New<FLootItemItem>();
    item->item = type;
    item->qty = qty;
    item->isStreak = streak;
    return item;
}

// The tests look at the quantity and the buddy flag, so any candy type will do.
Ptr<FBaseLootItem> Candy(int qty, bool fromBuddy) {
    auto candy = New<FLootItemCandy>();
    candy->candyType = CreatureType(3);
    candy->qty = qty;
    candy->fromBuddy = fromBuddy;
    return candy;
}

Ptr<FLoot> Loot(std::vector<Ptr<FBaseLootItem>> items) {
    auto loot = New<FLoot>();
    loot->lootList = std::move(items);
    return loot;
}

class LootFeed : public ShellTest {
protected:
    LootFeed() {
        scene.Service<ShellScreens>();
        RegisterCollection();
        // The feed must be built before Feed() is first called, since that dereferences the
        // controller held by the context.
        BuildLootFeed(context);
        Feed().itemViewLifeTime = 0.2f; // the component's own timing, which the view slows down
        Feed().hideAllDelay = 3;
        RunFrames(1);
        auto bag = New<FBagUpdate>();
        bag->allowedItemsSize = 50;
        // Five balls are the starting point of every ball count below, as in 5 + 2 = 7.
        bag->items = {New<FBagItem>(ItemType::MAGIC_BALL_SIMPLE, 5, true, true),
                      New<FBagItem>(ItemType::LURE, 1, true, true), New<FBagItem>(ItemType::SHOVEL, 1, true, true)};
        Cache::Bag().UpdateCachedValue(bag);
    }

    LootController& Feed() const { return *context.lootController; }

    // A row marked for removal can still be among the container's children, so doomed ones are
    // left out. Rows waiting their turn do count, which is why the number is right straight after
    // loot is shown.
    int Rows() const {
        int live = 0;
        for (GameObject& row : Feed().container->Children())
            live += !row.IsDoomed();
        return live;
    }
    // The item is dereferenced without a check, so the bag must hold balls, as the fixture's does.
    static int BallsInBag() { return Cache::Bag().GetCachedItem(ItemType::MAGIC_BALL_SIMPLE)->count; }
};

TEST_F(LootFeed, AScreenThatLiftsTheFeedHasItsRowsAboveItsMiddleUntilItGoes) {
    // The layout is rebuilt first because rows added or moved since the last pass have no current
    // place yet. Screen pixels are divided by the fitting scale to compare with the reference
    // size, and starting from the full height means that no rows gives the top.
    const auto lowest = [this] {
        LayoutPass::Rebuild(*Feed().container);
        float bottom = Canvas::referenceSize.y;
        for (GameObject& row : Feed().container->Children())
            if (row.IsActive()) // rows that wait their turn are out of sight
                bottom = std::min(bottom, RectTransform::Of(row).ScreenRect().min.y / Canvas::FittingScale());
        return bottom;
    };
    Feed().ShowLootResult(Loot({Item(ItemType::LURE, 1), Item(ItemType::SHOVEL, 1), Candy(3, false)}));
    const float resting = lowest();
    Component& screen = context.globalCanvas->Add<Component>();
    // The lift is remembered by screen and not counted. If it were counted, the single release
    // below would leave one lift standing and the rows would not return to their resting place.
    LootController::SetLifted(screen, true);
    LootController::SetLifted(screen, true);
    // Three rows clear a creature's stats and moves, which take the screen's lower part below its middle.
    EXPECT_GT(lowest(), Canvas::referenceSize.y * 0.55f);
    LootController::SetLifted(screen, false);
    EXPECT_FLOAT_EQ(lowest(), resting) << "lifting twice by one is lifting once";
}

// A screen that lifts the feed lays its creature's picture from the top down, so on a taller phone the rows must keep
// their distance from the top, or they fall onto the health bar and the stats below the picture.
TEST_F(LootFeed, ALiftedFeedKeepsItsDistanceFromTheTopOnATallerScreen) {
    // Screen's size is global, so it is kept here and put back at the end; otherwise later tests
    // would run on the tall phone.
    const Vec2 reference = Screen::Size();
    const auto lowestFromTop = [this] {
        LayoutPass::Rebuild(*Feed().container);
        float bottom = Screen::Height();
        for (GameObject& row : Feed().container->Children())
            bottom = std::min(bottom, RectTransform::Of(row).ScreenRect().min.y);
        // Measured from the top and in reference units, so that screens of different height and
        // scale can be compared.
        return (Screen::Height() - bottom) / Canvas::FittingScale();
    };
    Feed().ShowLootResult(Loot({Item(ItemType::LURE, 1), Item(ItemType::SHOVEL, 1), Candy(3, false)}));
    Component& screen = context.globalCanvas->Add<Component>();
    LootController::SetLifted(screen, true);
    const float onReference = lowestFromTop();
    for (const Vec2& tall : {Vec2(1080, 2340), Vec2(1080, 2400)}) {
        Screen::Describe(tall, Screen::Dpi());
        EXPECT_NEAR(lowestFromTop(), onReference, 1) << tall.y;
    }
    Screen::Describe(reference, Screen::Dpi());
}

TEST_F(LootFeed, RowsLeaveOneByOneThenAllTogetherAndNewLootResetsTheCount) {
    // Balls go from 5 to 7 at once, while the item with quantity 0 gets no row, leaving three.
    Feed().ShowLootResult(Loot({Item(ItemType::MAGIC_BALL_SIMPLE, 2), Item(ItemType::LURE, 1),
                                Item(ItemType::INCENSE, 0), Item(ItemType::SHOVEL, 1)}));
    EXPECT_EQ(Rows(), 3) << "a quantity of 0 has no row";
    EXPECT_EQ(BallsInBag(), 7);

    RunSeconds(0.15);
    EXPECT_EQ(Rows(), 3);
    // After 0.75 s in all, one of the three rows has gone.
    RunSeconds(0.6);
    EXPECT_EQ(Rows(), 2) << "the oldest has left";

    // Two rows were left and one is new, which makes three. A tenth of a second later all are
    // still there, because the new loot starts the wait afresh for the older rows too.
    Feed().ShowLootResult(Loot({Item(ItemType::LURE, 1)}));
    RunSeconds(0.1);
    EXPECT_EQ(Rows(), 3) << "fresh loot holds the rest";
    // Six seconds cover the single departures and the three-second delay before the rest goes
    // together.
    RunSeconds(6);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(LootFeed, HeldLootIsGroupedShownOnceAndInTheBagAtOnce) {
    // With nothing held, this call must do nothing.
    Feed().DoShowDelayed();
    EXPECT_EQ(Rows(), 0);

    Feed().ShowGroupedDelayedLootResult(
        Loot({Item(ItemType::MAGIC_BALL_SIMPLE, 1), Item(ItemType::MAGIC_BALL_SIMPLE, 2)}));
    // 5 + 1 + 2 = 8 before a single row exists, so nothing may be added to the bag again when the
    // rows appear.
    EXPECT_EQ(BallsInBag(), 8) << "applied when held";
    EXPECT_EQ(Rows(), 0);
    // Grouping waits until a second loot joins: two ball entries stay two here.
    EXPECT_EQ(Feed().GroupedLoot()->lootList.size(), 2u) << "one loot is held as it came";

    Feed().ShowGroupedDelayedLootResult(
        Loot({Item(ItemType::MAGIC_BALL_SIMPLE, 4), Item(ItemType::MAGIC_BALL_SIMPLE, 1, true)}));
    EXPECT_EQ(BallsInBag(), 13);
    Feed().DoShowDelayed();
    ASSERT_EQ(Rows(), 2) << "one row for the plain balls, one for the streak";
    // The plain balls add up over both loots, 1 + 2 + 4 = 7, while the streak ball stays apart in
    // a row of its own.
    EXPECT_EQ(Feed().container->Child(0).Get<LootItemSlot>().qtyDiff->GetText(), "+7")
        << "held loots merge into one group";
    EXPECT_FALSE(Feed().GroupedLoot());
    Feed().DoShowDelayed();
    EXPECT_EQ(Rows(), 2) << "nothing is shown twice";
    EXPECT_EQ(BallsInBag(), 13);
}

TEST_F(LootFeed, ABuddyCandyNamesTheBuddyOnceAndWithoutABuddyTheLootStillCounts) {
    // The candy says it is from a buddy but the profile has none, so there is no notice. The row
    // and the ball still count: 5 + 1 = 6.
    Feed().ShowLootResult(Loot({Candy(2, true), Item(ItemType::MAGIC_BALL_SIMPLE, 1)}));
    EXPECT_FALSE(CandieNotification::IsShown());
    EXPECT_EQ(BallsInBag(), 6);
    EXPECT_EQ(Rows(), 2);

    auto buddy = New<FBuddy>();
    buddy->alias = "  Pip ";
    UserProfile::avaUpdate->buddy = buddy;
    // One plain candy and two from the buddy bring up the notice. The bag stays at 6, as this loot
    // holds no balls.
    Feed().ShowLootResult(Loot({Candy(2, false), Candy(3, true), Candy(4, true)}));
    EXPECT_TRUE(CandieNotification::IsShown());
    EXPECT_EQ(BallsInBag(), 6);
}

TEST_F(LootFeed, TheNextAccountSeesNoneOfTheLastOnesLoot) {
    Feed().ShowLootResult(Loot({Item(ItemType::LURE, 1)}));
    Feed().ShowGroupedDelayedLootResult(Loot({Item(ItemType::LURE, 2)}));
    context.ClearContext();
    // One frame passes before looking, so that the clearing can take effect on both the shown rows
    // and the held group.
    RunFrames(1);
    EXPECT_FALSE(Feed().GroupedLoot());
    EXPECT_EQ(Rows(), 0);
}

TEST_F(LootFeed, AnInactiveFeedShowsNothingButTheBagCounts) {
    Feed().SetActive(false);
    // No row appears, but 5 + 3 = 8 balls are in the bag, so a hidden feed loses nothing the
    // player earned.
    Feed().ShowLootResult(Loot({Item(ItemType::MAGIC_BALL_SIMPLE, 3)}));
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(BallsInBag(), 8);
}

TEST_F(LootFeed, RowsFadeBelowTheBand) {
    // Three heights pin the fade: nothing at 100, half at 450, full at 800.
    EXPECT_FLOAT_EQ(Feed().AlphaAt(450), 0.5f);
    EXPECT_FLOAT_EQ(Feed().AlphaAt(800), 1);
    EXPECT_FLOAT_EQ(Feed().AlphaAt(100), 0);
}

TEST(LootRows, EachKindHasItsQuantityTextAndSomeHaveNoRow) {
    const auto time = New<FLootItemInstantUseItem>();
    time->qty = 90;
    const auto coins = New<FLootItemCoins>();
    coins->qty = 12;
    const struct {
        Ptr<FBaseLootItem> item;
        std::optional<std::string> shown;
        bool streak;
    } cases[] = {
        {Item(ItemType::LURE, 3), "+3", false},
        {Item(ItemType::LURE, 3, true), "+3", true},
        {coins, "+12", false},
        {time, "-" + TimeSpanEx::ToUserString(90), false},
        {New<FLootItemDistance>(), std::nullopt, false},
    };
    for (const auto& [item, shown, streak] : cases) {
        const auto data = LootController::buildViewData(item);
        // A mismatch ends the test here, so the two optionals are both full or both empty below
        // and dereferencing them is sound.
        ASSERT_EQ(data.has_value(), shown.has_value()) << item->ClassName();
        if (!data) continue;
        EXPECT_EQ(data->qtyStr, *shown);
        EXPECT_EQ(data->isStreak, streak);
    }
}

} // namespace
} // namespace KorvelithGo
