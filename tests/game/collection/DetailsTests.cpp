/*
 * Drives the creature details screen by touch and by direct calls, on a signed-in sandbox whose
 * storage has been opened once to get real creatures. The fixture shows the first creature of that
 * list, and the tests then swipe, evolve, transfer, rename or regroup, comparing the panel, the
 * cache and the creatures in `list` afterwards. Time moves only through the fixture's run and
 * touch helpers, so the server's delays and the length of each wait decide what has happened by
 * the time of a check. The later tests reshape the screen and measure rectangles, with y growing
 * upwards, and put the usual shape back at their end.
 */
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/bestiary/CreadexDetailsController.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/loot/LootViews.h"
#include "game/collection/powerup/EvolveStage.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FCreadexEntry.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCandy.h"
#include "protocol/messages/FLootItemDust.h"
#include "protocol/messages/FLootItemExp.h"
#include "shell/GameContext.h"
#include "shell/dialogs/TextInputDialog.h"
#include "tests/game/collection/CollectionTest.h"

#include <set>

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The order of the constructor matters: the list exists only once storage has been opened, and it
// is copied before storage is hidden. The screen then starts on `list[0]`, so a single swipe
// forward leads to `list[1]`, which many tests rely on.
class Details : public CollectionTest {
protected:
    Details() {
        SignIn();
        BuildLootFeed(context); // as in the game, before any screen that lifts it
        OpenStorage();
        // Copies the vector but shares the creatures, so a change made to a creature in place can
        // be read here too, as the favourite test does with `list[0]->group`.
        list = *context.Storage().GetCreaturePanel().GetCreatureList();
        context.Storage().HideSilent();
        screen = context.ShowScreen<CreatureDetailsScreen>(Screen(ClientScreen::CREATURE_DETAILS));
        screen->OnServerUpdate(
            list.at(0), [this](const Ptr<FUserCreature>& creature) { closed.push_back(creature); }, true);
        RunSeconds(1);
    }

    // The id of the creature on the panel now. It is read through the screen at each call, so it
    // follows a swipe.
    std::string Shown() const { return screen->detailsPanel->GetCurrentCreature()->id; }

    /// Sideways across the skills, resting before the release.
    void Swipe(float share) {
        // The finger starts at 80% of the width and moves left by `share` of it: 0.4 ends at 40%
        // of the width, 0.6 at 20%. A larger share than 0.8 would leave the screen.
        const Vec2 screenSize = engine::Screen::Size();
        const Vec2 from{screenSize.x * 0.8f, screenSize.y * 0.25f};
        const Vec2 way{-share * screenSize.x, 0};
        Pull(from, way, 0.6);
        // Twenty frames at the same spot take the speed out of the finger, so that the release is
        // judged by distance and not as a flick.
        for (int frame = 0; frame < 20; ++frame)
            Touch(from + way, true);
        Touch(from + way, false);
        RunSeconds(1);
    }

    std::vector<Ptr<FUserCreature>> list;
    Ref<CreatureDetailsScreen> screen;
    // One entry for each time the screen calls back. An empty pointer is an entry too, and stands
    // for a creature that is gone.
    std::vector<Ptr<FUserCreature>> closed;
};

// The two shares lie on either side of the point where a slow drag turns the page. The second
// swipe starts from the first creature again, because the first one must have snapped back
// entirely. The last check wants the panel that `detailsPanel` names after the swipe to bear the
// plain object name.
TEST_F(Details, ADragOfFortyPercentThatRestsSnapsBackAndSixtyShowsTheNext) {
    Swipe(0.4f);
    EXPECT_EQ(Shown(), list[0]->id);
    EXPECT_FALSE(screen->IsDragging());
    Swipe(0.6f);
    EXPECT_EQ(Shown(), list[1]->id);
    EXPECT_EQ(screen->detailsPanel->creatureName->GetText(), list[1]->GetDisplayName());
    EXPECT_EQ(screen->detailsPanel->Object().Name(), "CreatureDetailsPanel");
}

// The show runs from a creature to itself, with no server involved, so the id can't change by
// evolution and a change could come only from the swipe. The last swipe proves that input is given
// back once the show is over.
TEST_F(Details, ASwipeDuringTheEvolveShowMovesNothingAndTheShowEndsOnTheSameCreature) {
    screen->StartRoutine(CreatureDetailsScreen::ShowEvolve(screen, list[0], list[0], nullptr));
    RunSeconds(1);
    ASSERT_TRUE(screen->IsShowingEvolve());
    Swipe(0.6f);
    EXPECT_FALSE(screen->IsDragging());
    RunSeconds(25);
    EXPECT_FALSE(screen->IsShowingEvolve());
    EXPECT_EQ(Shown(), list[0]->id);
    Swipe(0.6f);
    EXPECT_EQ(Shown(), list[1]->id);
}

// Counted from the first start, the reveal stands at 10 s and still at 11 s, after the two further
// calls. At 20 s the caption already builds up the second evolution, which a replay of the
// duplicate would have delayed, and by 39 s the stage is empty.
TEST_F(Details, AnEvolutionHandedOverTwiceBuildsUpAndRevealsOnceAndAnotherWaitsForTheStage) {
    const Ptr<FUserCreature> first = list.at(0);
    // Copies the whole creature, id included, and takes just the name and alias of another. The
    // result is the same creature after an evolution, with a display name that the captions can be
    // told apart by.
    const auto becoming = [](const Ptr<FUserCreature>& from, const Ptr<FUserCreature>& like) {
        auto to = New<FUserCreature>(*from);
        to->name = like->name;
        to->alias = like->alias;
        return to;
    };
    const Ptr<FUserCreature> second = becoming(first, list.at(1)), third = becoming(second, list.at(2));
    const Text& caption = *screen->evolveStage->caption;
    const std::string revealed = Localized("key.evolve.done", first->GetDisplayName(), second->GetDisplayName());

    screen->StartRoutine(CreatureDetailsScreen::ShowEvolve(screen, first, second, nullptr));
    RunSeconds(10);
    ASSERT_EQ(caption.GetText(), revealed);
    // The same reply once more, and then the creature's next evolution, while the first still stands on the stage.
    screen->StartRoutine(CreatureDetailsScreen::ShowEvolve(screen, first, second, nullptr));
    // Starts from `second`, which is what the first show ends on. The caption checked at 20 s
    // names `second` for that reason.
    screen->StartRoutine(CreatureDetailsScreen::ShowEvolve(screen, second, third, nullptr));
    RunSeconds(1);
    EXPECT_EQ(caption.GetText(), revealed);
    RunSeconds(9);
    EXPECT_EQ(caption.GetText(), Localized("key.evolve.happening", second->GetDisplayName()));
    RunSeconds(19);
    EXPECT_FALSE(screen->IsShowingEvolve());
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
}

// Swiping first makes the shown creature differ from the one the screen was opened with. A
// transfer that used the opening creature would remove `list[0]`, so both ids are checked as well
// as the count.
TEST_F(Details, ATransferAfterASwipeGivesAwayTheCreatureShownAndClosesWithNothing) {
    Swipe(0.6f);
    const size_t before = CachedCount();
    Tap(*scene.Find("Menu"));
    // Gives the menu time to open before its entry is looked up and tapped.
    RunSeconds(0.5);
    Tap(*scene.Find("Transfer"));
    Tap(*scene.Find("Yes"));
    RunSeconds(2);
    EXPECT_EQ(CachedCount(), before - 1);
    EXPECT_FALSE(Cache::UserCreatures().GetCachedCreature(list[1]->id));
    EXPECT_TRUE(Cache::UserCreatures().GetCachedCreature(list[0]->id));
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_FALSE(closed[0]);
    EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
}

// The name holds characters of two and four bytes in UTF-8, so a step that cut or recoded it by
// single bytes would show here.
TEST_F(Details, ANameWithAnAccentAndAnEmojiReachesTheServerTheCacheAndThePanel) {
    const std::string name = "Zoë 🐉";
    Tap(*scene.Find("Rename"));
    context.TextInputDialog().TextInput->SetText(name);
    Tap(*scene.Find("Ok"));
    RunSeconds(2);
    EXPECT_EQ(screen->detailsPanel->creatureName->GetText(), name);
    EXPECT_EQ(Cache::UserCreatures().GetCachedCreature(list[0]->id)->alias, name);
    // Emptying the cache first forces the next value to come from the server. Without it the last
    // check could pass on the alias that the client had stored by itself.
    Cache::UserCreatures().Clean();
    Cache::UserCreatures().Update();
    RunSeconds(1);
    EXPECT_EQ(Cache::UserCreatures().GetCachedCreature(list[0]->id)->alias, name); // as the server keeps it
}

// The reply is held for 3 s while the screen closes at once and the world is shown after 1 s. The
// further 4 s let the reply arrive with no details screen left to write to, and the cached
// creature must still get its new alias.
TEST_F(Details, ARenameAnsweredAfterTheDetailsClosedChangesOnlyTheListsOfCreatures) {
    server.Command("delay setCreatureAlias 3");
    Tap(*scene.Find("Rename"));
    context.TextInputDialog().TextInput->SetText("Later");
    Tap(*scene.Find("Ok"));
    screen->OnCloseClick();
    RunSeconds(1);
    context.ShowWorldScreen(false);
    RunSeconds(4);
    EXPECT_FALSE(context.IsScreenShown(Screen(ClientScreen::CREATURE_DETAILS)));
    EXPECT_EQ(Cache::UserCreatures().GetCachedCreature(list[0]->id)->alias, "Later");
}

// The flag alone, with the species unchanged, must be enough for a new model. Updating again with
// the same creature must keep that model, so the second half compares object addresses to catch a
// needless rebuild.
TEST_F(Details, AnAncientOfTheSameSpeciesGetsAModelOfItsOwn) {
    CreatureDetailsPanel& panel = *screen->detailsPanel;
    const GameObject* plain = &panel.creatureContainer->Child(0);
    auto ancient = New<FUserCreature>(*list[0]);
    ancient->ancient = true;
    panel.UpdateStats(ancient);
    RunFrames(2);
    // Looks at the last child and not the first, since a new model is added behind the others and
    // the old one may still be in the container.
    EXPECT_NE(&panel.creatureContainer->Child(panel.creatureContainer->ChildCount() - 1), plain);
    const GameObject* rebuilt = &panel.creatureContainer->Child(panel.creatureContainer->ChildCount() - 1);
    panel.UpdateStats(ancient);
    RunFrames(2);
    EXPECT_EQ(&panel.creatureContainer->Child(panel.creatureContainer->ChildCount() - 1), rebuilt);
}

// The request leaves for `list[0]` and its reply is held for 2 s, so the finger is released on
// `list[1]` before it comes. The group must go to the creature that was sent, not to the one on
// the panel when the reply lands.
TEST_F(Details, AFavouriteGroupLandsOnTheCreatureItWasSentForAfterASwipe) {
    server.Command("delay addCreatureToGroup 2");
    screen->detailsPanel->OnFavoriteClick(2);
    Swipe(0.6f);
    RunSeconds(3);
    EXPECT_EQ(list[0]->group, 2);
    EXPECT_EQ(screen->detailsPanel->GetCurrentCreature()->group, 0);
}

// Three bestiaries are used: the server's, one without the shown species, and one short of its
// last entry. The copies have entry vectors of their own, so erasing from them leaves `bestiary`
// whole for the index check at the end.
TEST_F(Details, TheBestiaryIsAskedForOncePerTapAndNotForASpeciesItLacks) {
    Ptr<FCreadex> bestiary;
    Cache::Creadex().Update([&](Ptr<FCreadex> got) { bestiary = got; });
    RunSeconds(1);
    ASSERT_TRUE(bestiary);

    auto lacking = New<FCreadex>(*bestiary);
    std::erase_if(lacking->entries, [&](const Ptr<FCreadexEntry>& entry) { return entry->name == list[0]->name; });
    Cache::Creadex().ApplyCreadexUpdate(lacking);
    screen->OnCreadex();
    RunSeconds(1);
    // The reference turns false once the screen is destroyed. Here it must hold, as there is no
    // page to go to, and after the second tap it must not.
    EXPECT_TRUE(screen);

    auto stale = New<FCreadex>(*bestiary);
    stale->entries.pop_back(); // a fresh copy differs from it, and is delivered too
    Cache::Creadex().ApplyCreadexUpdate(stale);
    screen->OnCreadex();
    RunSeconds(2);
    EXPECT_FALSE(screen);
    std::vector<CreadexDetailsController*> pages;
    // Searches every root of the scene, because a page opened twice, once per delivery, would be a
    // second object and not a change to the first.
    for (GameObject* root : scene.Roots())
        for (CreadexDetailsController* page : root->FindAllInChildren<CreadexDetailsController>())
            pages.push_back(page);
    ASSERT_EQ(pages.size(), 1u);
    const auto entry = std::ranges::find(bestiary->entries, list[0]->name, &FCreadexEntry::name);
    // The label is the place in the full list counted from 1 and padded to three digits, so an
    // entry at index 6 reads "007".
    EXPECT_EQ(pages[0]->indexLabel->GetText(), fmt::format("{:03}", entry - bestiary->entries.begin() + 1));

    // Its closing comes back to the same creature's details.
    pages[0]->Close();
    RunSeconds(2);
    GameObject* shown = context.FindScreen(Screen(ClientScreen::CREATURE_DETAILS));
    ASSERT_TRUE(shown);
    auto* back = &shown->Get<CreatureDetailsScreen>();
    EXPECT_EQ(back->detailsPanel->GetCurrentCreature()->id, list[0]->id);
}

// A drag of 100 to the right lowers the angle by 20, that is 0.2 for each unit of distance. The
// upward drag is compared with the same value, so it must add nothing.
TEST_F(Details, ASidewaysDragOnTheModelTurnsItAndSwipesNothingWhileAnUpwardOneDoesNeither) {
    GameObject& model = *screen->detailsPanel->Object().Find("Model");
    auto& rotate = model.Get<RotateCreatureComponent>();
    const float before = rotate.CurrentAngle();
    Drag(CenterOf(model), {100, 0}, 0.5);
    EXPECT_NEAR(rotate.CurrentAngle(), before - 20, 0.01f);
    Drag(CenterOf(model), {0, 100}, 0.5);
    EXPECT_NEAR(rotate.CurrentAngle(), before - 20, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(Shown(), list[0]->id);
}

// What a catch brings shows beside the creature's picture and above its name, clear of its health, stats and moves, on
// a phone of the usual shape and on a taller one.
TEST_F(Details, WhatACatchBringsStandsBesideThePictureAboveTheName) {
    const Vec2 usual = engine::Screen::Size();
    // Lays the object out before measuring it, since the rectangle would otherwise be that of the
    // shape before the last change.
    const auto rectOf = [](GameObject& object) {
        LayoutPass::Rebuild(object);
        return RectTransform::Of(object).ScreenRect();
    };
    // The second height makes a 20:9 phone of the same width: 1080 wide gives 2400 high.
    for (const float height : {usual.y, usual.x * 20 / 9}) {
        engine::Screen::Describe({usual.x, height}, engine::Screen::Dpi());
        auto loot = New<FLoot>();
        loot->lootList = {New<FLootItemDust>(), New<FLootItemExp>()};
        loot->lootList[0]->qty = 200;
        loot->lootList[1]->qty = 1050;
        context.lootController->ShowLootResult(loot);
        RunFrames(2);
        const Rect picture = rectOf(*screen->detailsPanel->Object().Find("Model"));
        const Rect name = rectOf(*screen->detailsPanel->Object().Find("Rename"));
        int rows = 0;
        for (GameObject& row : context.lootController->container->Children()) {
            const Rect place = rectOf(row);
            EXPECT_GE(place.min.y, name.max.y) << "on a screen " << height << " high";
            EXPECT_LE(place.max.y, picture.max.y) << "on a screen " << height << " high";
            ++rows;
        }
        // The exact count also keeps the loop honest, since with no rows its checks would pass
        // unseen.
        EXPECT_EQ(rows, 2);
        RunSeconds(8); // the rows leave
    }
    // The screen's shape is global and outlives the test, so the next test would inherit the tall
    // one.
    engine::Screen::Describe(usual, engine::Screen::Dpi());
}

// The element's colour reaches down to the health bar, however tall the screen: not behind the ratings' row.
TEST_F(Details, TheElementsColourEndsAtTheHealthOnEveryScreenShape) {
    const Vec2 usual = engine::Screen::Size();
    GameObject& panel = screen->detailsPanel->Object();
    for (const float height : {usual.y, usual.x * 20 / 9, usual.x * 7 / 3}) {
        engine::Screen::Describe({usual.x, height}, engine::Screen::Dpi());
        LayoutPass::Rebuild(panel);
        const Rect health = RectTransform::Of(*panel.Find("Hp")).ScreenRect();
        const Rect ratings = RectTransform::Of(*panel.Find("Ratings")).ScreenRect();
        int shown = 0;
        const CreatureDetailsPanel& details = *screen->detailsPanel;
        // One background per element, of which just the shown creature's may be active. The count
        // after the loop fails if none or several are.
        for (const auto& background : {details.backgroundWind, details.backgroundWater, details.backgroundEarth,
                                       details.backgroundFire, details.backgroundDungeon}) {
            if (!background->Object().IsActive()) continue;
            ++shown;
            const Rect colour = RectTransform::Of(background->Object()).ScreenRect();
            // With y upwards, the colour's lower edge must lie below the bar's lower edge and no
            // lower than the top of the ratings' row.
            EXPECT_LT(colour.min.y, health.min.y) << "on a screen " << height << " high";
            EXPECT_GE(colour.min.y, ratings.max.y) << "on a screen " << height << " high";
        }
        EXPECT_EQ(shown, 1) << "on a screen " << height << " high";
    }
    engine::Screen::Describe(usual, engine::Screen::Dpi());
}

TEST_F(Details, WhatACatchBringsLiesAboveTheHealthOnEveryScreenShape) {
    BuildLootFeed(context);
    screen->Object().SetActive(false); // shown again with the feed there to lift
    screen->Object().SetActive(true);
    auto loot = New<FLoot>();
    for (const int qty : {3, 100, 550}) {
        auto dust = New<FLootItemDust>();
        dust->qty = qty;
        loot->lootList.push_back(dust);
    }
    // The same loot is shown once per shape, and the 8 s at the end of each round let its rows
    // leave before the next.
    for (const Vec2& shape : {Vec2(1080, 1920), Vec2(1080, 2340), Vec2(1080, 2520)}) {
        engine::Screen::Describe(shape, 0);
        context.lootController->ShowLootResult(loot);
        RunFrames(2);
        const Rect health = RectTransform::Of(*screen->Object().Find("Hp")).ScreenRect();
        int rows = 0;
        for (GameObject& row : context.lootController->container->Children()) {
            // A doomed row is on its way out but can still be among the children, so it is not
            // measured.
            if (row.IsDoomed() || !row.IsActive()) continue;
            ++rows;
            EXPECT_GT(RectTransform::Of(row).ScreenRect().min.y, health.max.y) << shape.y << " high";
        }
        EXPECT_GT(rows, 0);
        RunSeconds(8);
    }
    engine::Screen::Describe({1080, 1920}, 0);
}

// A catch brings candies, dust and experience. Beside the picture there is room for fewer rows than that under the
// element's badge: the others wait until the first have gone, so that the badge is never hidden and every row is read
// in its turn.
TEST_F(Details, WhatACatchBringsNeverLiesOverTheElementAndEachRowShowsInItsTurn) {
    const Vec2 usual = engine::Screen::Size();
    for (const float height : {usual.y, usual.x * 20 / 9}) {
        engine::Screen::Describe({usual.x, height}, engine::Screen::Dpi());
        auto loot = New<FLoot>();
        auto candy = New<FLootItemCandy>();
        candy->candyType = list.at(0)->candyType;
        loot->lootList = {candy, New<FLootItemDust>(), New<FLootItemExp>()};
        for (const int i : {0, 1, 2})
            loot->lootList[i]->qty = 3 + i;
        context.lootController->ShowLootResult(loot);
        GameObject& element = *screen->detailsPanel->Object().Find("Element");
        // Holds each row by address, so a row visible for many frames counts once and rows that
        // appear one after another add up to three.
        std::set<const GameObject*> seen;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            RunFrames(1);
            // Both the panel and the feed are laid out anew in each frame, as the rows move and
            // the overlap is judged between two separate trees.
            LayoutPass::Rebuild(*screen->detailsPanel->Object().Parent());
            LayoutPass::Rebuild(*context.lootController->container);
            const Rect badge = RectTransform::Of(element).ScreenRect();
            for (GameObject& row : context.lootController->container->Children()) {
                if (row.IsDoomed() || !row.IsActive()) continue;
                seen.insert(&row);
                ASSERT_FALSE(RectTransform::Of(row).ScreenRect().Overlaps(badge))
                    << "a row lies over the element's badge after " << frame << " frames, " << height << " high";
            }
        }
        EXPECT_EQ(seen.size(), 3u) << "every row shows, " << height << " high";
        int left = 0;
        for (GameObject& row : context.lootController->container->Children())
            left += !row.IsDoomed();
        EXPECT_EQ(left, 0) << "and all have gone, " << height << " high";
    }
    engine::Screen::Describe(usual, engine::Screen::Dpi());
}

} // namespace
} // namespace KorvelithGo
