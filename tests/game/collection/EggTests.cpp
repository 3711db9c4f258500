// Eggs, incubators and hatched eggs: the drawing rules, the egg tab's chooser, and the opening of a hatched egg.
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/eggs/EggItemController.h"
#include "game/collection/eggs/EggPanel.h"
#include "game/collection/eggs/EggRules.h"
#include "game/collection/eggs/IncubatorsSelection.h"
#include "game/collection/hatched/HatchedEggData.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuff.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FEgg.h"
#include "protocol/messages/FIncubator.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/FUserHatchingInfo.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "service/Services.h"
#include "shell/resources/Prefabs.h"
#include "tests/game/collection/CollectionTest.h"
#include "util/SmartCoroutine.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

// The id is made from the type, so two eggs of one type share it. Distances are in metres, as in
// 500 of 2000 for an egg of 2 km.
Ptr<FEgg> Egg(ItemType type, float passed, float total, bool hatching = false) {
    auto egg = New<FEgg>();
    egg->id = "egg-" + std::string(EnumName(type));
    egg->eggType = type;
    egg->passedDistance = passed;
    egg->totalDistance = total;
    egg->isHatching = hatching;
    return egg;
}

// An incubator without an egg is free. The sorting test passes both no value and an empty string
// for that, and the two must count the same.
Ptr<FIncubator> Incubator(std::string id, std::optional<std::string> egg, int uses) {
    auto incubator = New<FIncubator>();
    incubator->incubatorId = std::move(id);
    incubator->eggId = std::move(egg);
    incubator->usagesLeft = uses;
    return incubator;
}

// The fill is the share walked, kept between 0 and 1: 500 of 2000 gives 0.25, and 2500 of 2000
// gives 1 and not 1.25. A total of zero or less counts as full. The NaN case needs care because
// each ordered comparison with NaN is false, so a plain clamp would let it through.
TEST(EggRules, AnEggWithNoDistanceIsDrawnFullAndNothingIsDividedByZero) {
    EXPECT_FLOAT_EQ(EggFill(*Egg(ItemType::EGG_KM_0, 0, 0)), 1) << "0 / 0";
    EXPECT_FLOAT_EQ(EggFill(*Egg(ItemType::EGG_KM_2, 500, 2000)), 0.25f);
    EXPECT_FLOAT_EQ(EggFill(*Egg(ItemType::EGG_KM_2, 2500, 2000)), 1);
    EXPECT_FLOAT_EQ(EggFill(*Egg(ItemType::EGG_KM_2, 3, -1)), 1) << "a total below 0 is no total";
    EXPECT_FLOAT_EQ(EggFill(*Egg(ItemType::EGG_KM_2, std::nanf(""), 2000)), 0);
}

TEST(EggRules, OverlaysFollowTheIncubatorTable) {
    using O = IncubatorOverlays;
    // Each row names just the overlay that must be on, and the comparison covers the whole set, so
    // an extra overlay fails too. A roost wins when the egg is hatching in an incubator, an idle
    // egg gets the common one even at a roost, and an egg hatching without an incubator gets none.
    const struct {
        bool hatching, incubator, roost;
        std::optional<ItemType> type;
        O shown;
    } cases[] = {
        {true, true, false, std::nullopt, {.common = true}},
        {true, true, false, ItemType::INCUBATOR_PERPETUAL, {.common = true}},
        {true, true, false, ItemType::INCUBATOR_10, {.ten = true}},
        {true, true, false, ItemType::INCUBATOR_20, {.twenty = true}},
        {true, true, false, ItemType::INCUBATOR_50, {.fifty = true}},
        {true, true, true, std::nullopt, {.dragon = true}},
        {false, false, false, std::nullopt, {.common = true}},
        {false, false, true, std::nullopt, {.common = true}},
        {true, false, false, std::nullopt, {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(EggOverlays(row.hatching, row.incubator, row.roost, row.type), row.shown)
            << row.hatching << row.incubator << row.roost;
    // On an incubator's own tile the first argument outranks the type, so a ten incubator shows
    // the dragon here.
    EXPECT_EQ(IncubatorTileOverlays(true, ItemType::INCUBATOR_10), O{.dragon = true});
    EXPECT_EQ(IncubatorTileOverlays(false, ItemType::INCUBATOR_50), O{.fifty = true});
}

// Free ones come with the most uses first, so "three" stands before "one". The busy ones follow
// whatever uses they have left: "busy2" with 2 stands before "busy" with 9. The limit itself,
// 100000, is still written as a number.
TEST(EggRules, FreeIncubatorsComeFirstByUsesAndTheUsesShowAsInfinityAbove100000) {
    std::vector<Ptr<FIncubator>> incubators = {Incubator("busy", "egg-b", 9), Incubator("one", std::nullopt, 1),
                                               Incubator("busy2", "egg-a", 2), Incubator("three", "", 3)};
    SortIncubators(incubators);
    std::vector<std::string> order;
    for (const auto& incubator : incubators)
        order.push_back(incubator->incubatorId);
    EXPECT_EQ(order, (std::vector<std::string>{"three", "one", "busy2", "busy"}));
    EXPECT_EQ(UsagesText(100000), "100000");
    EXPECT_EQ(UsagesText(100001), "∞");
}

// Doesn't sign in by itself, so a test can fill a bare tile without a player, or delay a server
// call between signing in and opening storage.
class Eggs : public CollectionTest {};

// The tile shows more than the rule table gives: for the same egg and incubator `EggOverlays`
// yields the ten overlay alone, while the tile keeps the common one under it. The fill is 1000 of
// 5000, or 0.2.
TEST_F(Eggs, AHatchingSimpleEggInATenIncubatorShowsBothTheCommonAndTheTenOverlay) {
    auto& tile = Prefabs::ui.items.egg.Instantiate().Get<EggItemController>();
    auto egg = Egg(ItemType::EGG_KM_5, 1000, 5000, true);
    egg->incubatorId = "inc";
    egg->incubatorType = ItemType::INCUBATOR_10;
    tile.FillItem(*egg, false);
    EXPECT_TRUE(tile.overlayCommon->IsActiveSelf());
    EXPECT_TRUE(tile.overlay10->IsActiveSelf());
    EXPECT_FALSE(tile.overlayDragon->IsActiveSelf());
    EXPECT_TRUE(tile.eggImages[1]->IsEnabled());
    EXPECT_FALSE(tile.eggImages[0]->IsEnabled());
    EXPECT_FLOAT_EQ(tile.progressFiller->FillAmount(), 0.2f);

    // Breaking the tile puts the broken overlay in place of the common one, without a new fill.
    tile.MakeBroken();
    EXPECT_TRUE(tile.overlayBroken->IsActiveSelf());
    EXPECT_FALSE(tile.overlayCommon->IsActiveSelf());
}

// The reply is held for 5 s and opening storage takes 1 s, so the chooser opens with no hatching
// info and must cope with that. Another 7 s bring the reply, which must fill the chooser that is
// already open.
TEST_F(Eggs, TheIncubatorChooserOpensBeforeAnyReplyAndTheNextReplyFillsIt) {
    SignIn();
    server.Command("delay getHatchingInfo 5");
    StorageControllerMain& storage = OpenStorage();
    // The search includes inactive objects, since the egg tab need not be the one on display.
    EggPanel& eggs = *storage.Object().FindInChildren<EggPanel>(Search::IncludeInactive);
    ASSERT_FALSE(eggs._hatchingInfo);
    eggs.ShowIncubatorSelection();
    IncubatorsSelection& chooser = *eggs._incubatorSelection;
    ASSERT_TRUE(chooser.Object().IsActive());
    EXPECT_EQ(chooser.list->ChildCount(), 0);
    RunSeconds(7);
    ASSERT_TRUE(eggs._hatchingInfo);
    EXPECT_EQ(chooser.list->ChildCount(), 2) << "the stocked player's two bag incubators";
}

TEST_F(Eggs, WithNoEggsTheTabSaysWhereToFindThemUnderItsPicture) {
    SignIn();
    StorageControllerMain& storage = OpenStorage();
    EggPanel& eggs = *storage.Object().FindInChildren<EggPanel>(Search::IncludeInactive);
    // An answer with room for nine eggs and none in it, handed to the panel directly so that the
    // stocked player's eggs play no part.
    auto none = New<FUserHatchingInfo>();
    none->max = 9;
    eggs.UpdateHatchingInfo(none);
    ASSERT_TRUE(eggs.NoEggsTitle->IsActiveSelf());
    std::vector<std::string> texts;
    for (const Text* text : eggs.NoEggsTitle->FindAllInChildren<Text>(Search::IncludeInactive))
        texts.push_back(text->GetText());
    // Hidden texts are counted as well, so the reason written over the picture's own text would be
    // found as a second copy.
    EXPECT_EQ(std::ranges::count(texts, Localized("key.storage.eggs.missingAny")), 1)
        << "the reason once, and the picture keeps its glyph";
}

/// The server's hatching, seen through the calls that the game makes.
class Hatching : public CollectionTest {
protected:
    Hatching() { SignIn(); }

    // Turns a call into a plain value by running frames until the reply is there, for 600 frames
    // at most. An error reply is recorded as a failure and leaves the result empty, so the wait
    // runs out and the exception ends the test, as there is no value to go on with.
    template <class T>
    T Await(const Async<T>& call) {
        std::optional<T> result;
        call.OnSuccess([&](T value) { result = std::move(value); }).OnFail([](const Ptr<FServiceError>& error) {
            ADD_FAILURE() << error->GetLocalizedMessage();
        });
        for (int frame = 0; frame < 600 && !result; ++frame)
            RunFrames(1);
        if (!result) throw std::runtime_error("no reply");
        return *result;
    }
    // Asks the server at each call, so the distances are those it holds at that moment. Returns
    // the first egg of the type, or null if there is none.
    Ptr<FEgg> EggOf(ItemType type) {
        const Ptr<FUserHatchingInfo> info = Await(Services::userCreature.GetHatchingInfo());
        for (const Ptr<FEgg>& egg : info->eggs)
            if (egg->eggType == type) return egg;
        return nullptr;
    }
    /// A refresh of the world from `north` metres north of the start.
    void LookAround(double north) {
        auto request = New<FUpdateRequest>();
        request->clientRequest = New<FClientRequest>();
        // The place is measured from a fixed start and not from the last one, so 2000 followed by
        // 2600 is a walk of 600 m.
        const maps::Coordinates place = maps::Coordinates{50.7763, 6.0836}.Moved(0, north);
        request->clientRequest->coordsWithAccuracy = GeoCoordsWithAccuracy::of(place);
        Await(Services::map.GetUpdate(request));
    }
};

// The look at 0 gives the walk its starting point. The first leg counts 100 s at 15 m a second, or
// 1500 m of the 2000. The second is 600 m in 100 s, slow enough to count in full, and 1500 + 600
// would be 2100, so the egg must stop at its total. The egg left out of an incubator stays idle.
TEST_F(Hatching, WalkingHatchesAnIncubatedEggButCountsNoMoreThanAWalkingPace) {
    const Ptr<FUserHatchingInfo> info = Await(Services::userCreature.GetHatchingInfo());
    const Ptr<FEgg> egg = EggOf(ItemType::EGG_KM_2);
    ASSERT_TRUE(egg);
    Await(Services::userCreature.StartHatchingEgg(egg->id, info->incubators.at(0)->incubatorId));
    LookAround(0);
    RunSeconds(100);
    LookAround(2000); // 2 km in 100 s: only 15 m a second count
    EXPECT_NEAR(EggOf(ItemType::EGG_KM_2)->passedDistance, 1500, 20);
    RunSeconds(100);
    LookAround(2600);
    const Ptr<FEgg> walked = EggOf(ItemType::EGG_KM_2);
    EXPECT_FLOAT_EQ(walked->passedDistance, 2000) << "never past its total";
    EXPECT_FLOAT_EQ(EggFill(*walked), 1);
    EXPECT_FALSE(EggOf(ItemType::EGG_KM_5)->isHatching);
}

// A client that reads this time must accept negative values, and can't take zero as the least it
// will see.
TEST_F(Hatching, ARunningBuffComesWithATimeToActivationBelowZero) {
    server.Command("give buff EXPERIENCE_BOOSTER 50 600");
    const Ptr<FAvaUpdate> player = Await(Services::player.GetAvaUpdate());
    ASSERT_EQ(player->buffs.size(), 1u);
    EXPECT_LT(player->buffs.at(0)->timeToActivation, 0);
}

// Feeds hatched eggs to one panel as the server's pushes would. `Push` starts a global coroutine
// for each egg, so several can wait on the same panel, and frames must run before their effect is
// looked at.
class HatchedEggs : public CollectionTest {
protected:
    HatchedEggs() { SignIn(); }

    // Makes the panel at the first call and returns the same one after that, so state left by one
    // push is there for the next.
    HatchedEggData& Panel() {
        if (panel) return *panel;
        // As the world keeps its panels: made hidden.
        GameObject& made = Prefabs::ui.hatchedEgg.Instantiate(context.globalPanelsContainer.Get());
        made.SetActive(false);
        panel = made.Get<HatchedEggData>();
        return *panel;
    }
    void Push(std::string incubator, Ptr<FEgg> egg) {
        SmartCoroutine::StartGlobal(HatchedEggData::Show(Panel(), std::move(incubator), std::move(egg)));
    }

    // Empty until `Panel` is first called.
    Ref<HatchedEggData> panel;
};

// The second egg arrives while the first is on show. Its id and type replace the stored ones,
// which later steps read, but the panel isn't drawn again, so the progress text stays that of 2000
// of 2000.
TEST_F(HatchedEggs, ASecondPushOnlyReplacesTheStoredEggAndThePanelShowsOnce) {
    Push("inc-1", Egg(ItemType::EGG_KM_2, 2000, 2000));
    RunFrames(2);
    ASSERT_TRUE(Panel().Object().IsActive());
    Push("inc-2", Egg(ItemType::EGG_KM_10, 10000, 10000));
    RunFrames(2);
    EXPECT_EQ(Panel()._incubatorId, "inc-2");
    EXPECT_EQ(Panel()._egg->eggType, ItemType::EGG_KM_10);
    EXPECT_EQ(Panel().textProgress->GetText(), Egg(ItemType::EGG_KM_2, 2000, 2000)->GetProgressTxt())
        << "the texts are the first egg's";
}

TEST_F(HatchedEggs, AFailedOpeningFreesThePanelAndForgetsTheChosenSpecies) {
    server.Command("fail openHatchedEggWithCreature cause SERVER_ERROR");
    Push("inc-1", Egg(ItemType::EGG_KM_2, 2000, 2000));
    RunFrames(2);
    // Set directly, in place of a choice made in the bestiary, so that there is something to
    // forget.
    Panel()._selectedCreatureType = CreatureType::MONSTER_FIRE_1;
    Panel().ProceedEggOpening();
    Panel().ProceedEggOpening(); // a second tap during the show does nothing
    RunSeconds(5);
    EXPECT_FALSE(Panel().Object().IsActive());
    // A flag left standing would count the panel as taken; the zero-distance test lowers it by
    // hand before its next push.
    EXPECT_FALSE(Panel()._showRequested);
    EXPECT_FALSE(Panel()._selectedCreatureType) << "a later egg, opened after a video, is sent without it";
}

// Such an egg has no model of its own, so the artifact's icon must show and each egg model stay
// hidden. The open button leads to the bestiary, and the opening time must still be 0 because the
// choice comes first.
TEST_F(HatchedEggs, AChooseCreatureEggShowsTheArtifactAndOpensTheBestiaryToChoose) {
    auto egg = Egg(ItemType::EGG_GOLD, 0, 0);
    egg->chooseCreature = true;
    Push("inc-1", egg);
    RunFrames(2);
    ASSERT_TRUE(Panel().Object().IsActive());
    EXPECT_TRUE(Panel().artifactIcon->Object().IsActiveSelf());
    for (const Ref<GameObject>& model : Panel().eggs)
        EXPECT_FALSE(model->IsActiveSelf());
    Panel().OpenEggOrChooseCreature();
    RunSeconds(1);
    EXPECT_TRUE(context.IsPanelVisible(Prefabs::ui.creadexPanel));
    EXPECT_DOUBLE_EQ(Panel()._openedTime, 0) << "nothing opens before a species is confirmed";
}

// The first egg shows at about 0 s and the second is pushed at 5 s. After 14 more seconds, at 19
// s, it must still wait, and at 20.5 s it must be on show.
TEST_F(HatchedEggs, ZeroDistanceEggsAreShownTwentySecondsApart) {
    // The time is static and outlives a test, so a value left by an earlier one could hold back
    // the first egg.
    HatchedEggData::_lastZeroEggOpenTime = 0;
    Push("inc-1", Egg(ItemType::EGG_KM_0, 0, 0));
    RunFrames(2);
    ASSERT_TRUE(Panel().Object().IsActive());
    // Closes the first egg by hand. With the panel free, the gap between zero-distance eggs is all
    // that can hold the second one back.
    Panel().Object().SetActive(false);
    Panel()._showRequested = false;
    RunSeconds(5);
    Push("inc-2", Egg(ItemType::EGG_KM_0, 0, 0));
    RunSeconds(14);
    EXPECT_FALSE(Panel().Object().IsActive());
    RunSeconds(1.5);
    EXPECT_TRUE(Panel().Object().IsActive());
}

} // namespace
} // namespace KorvelithGo
