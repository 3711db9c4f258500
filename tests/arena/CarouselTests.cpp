/*
 * Drives a real arena panel through swipes and fresh details, with no server behind it. The
 * fixture makes the panel, and each test hands it details built in memory, then runs frames or
 * seconds so that slides can advance. The checks compare the index, the markers, the owner's name
 * and the two podiums, which must agree whether a slide ends, is cancelled or meets a changed
 * list.
 */
#include "engine/ui/Text.h"
#include "game/arena/ArenaCarousel.h"
#include "game/arena/ArenaPanel.h"
#include "game/arena/ArenaViews.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FDefenderDetails.h"
#include "protocol/messages/GeoCoords.h"
#include "shell/resources/Prefabs.h"
#include "state/UserProfile.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

class Carousel : public ShellTest {
protected:
    Carousel() {
        // The static makes the registration run once for the process, although the fixture is
        // constructed anew for each test. It has to come before the panel is instantiated below.
        [[maybe_unused]] static const bool once = (RegisterArenaViews(), true);
        Prefabs::Init();
        // Shared profile state, set before the panel is made; 20 is the level the player has in
        // these tests.
        UserProfile::avaUpdate->level = 20;
        GameObject& made = Prefabs::ui.arenaPanel.Instantiate();
        made.SetActive(true);
        panel = &made.Get<ArenaPanel>();
    }

    /// Shows the details and stops half way through a slide to the next defender.
    void ShowAndSlideHalfWay(const Ptr<FArenaDetails>& details) {
        panel->Show(details);
        RunFrames(2);
        panel->OnSwipeLeft();
        RunSeconds(ArenaPanel::slideSeconds / 2);
        // An ASSERT here returns from this helper alone, so callers must check HasFatalFailure
        // before they go on.
        ASSERT_TRUE(panel->SwipeInProgress());
    }

    static Ptr<FArenaDetails> Held(int defenders) {
        auto details = New<FArenaDetails>();
        // Each call makes new objects but with the same building id and the same creature ids, d0,
        // d1 and so on. To the panel two calls are therefore newer details of one building, not
        // two buildings.
        details->id = "fort";
        details->coords = New<GeoCoords>(50.7761, 6.0841);
        details->buildingType = BuildingType::ARENA;
        details->level = 2;
        details->ownerAlliance = AllianceType::RED;
        for (int i = 0; i < defenders; ++i) {
            auto defender = New<FDefenderDetails>();
            defender->creatureId = fmt::format("d{}", i);
            defender->creatureName = CreatureType::MONSTER_FIRE_1;
            defender->ownerName = fmt::format("Owner {}", i);
            defender->userAppearance = -1; // no figure: the figures belong to the world
            details->defenders.push_back(defender);
        }
        return details;
    }

    Ref<ArenaPanel> panel;
};

TEST_F(Carousel, ASlideMovesToTheNextDefenderAndStopsAtTheEnd) {
    panel->Show(Held(2));
    RunFrames(2);
    panel->OnSwipeLeft();
    EXPECT_TRUE(panel->SwipeInProgress());
    // The extra tenth carries the run past the end of the slide, so that the check does not hang
    // on the last frame.
    RunSeconds(ArenaPanel::slideSeconds + 0.1);
    EXPECT_FALSE(panel->SwipeInProgress());
    EXPECT_EQ(panel->CurrentIndex(), 1);
    panel->OnSwipeLeft(); // the last one: nothing moves
    EXPECT_FALSE(panel->SwipeInProgress());
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_EQ(panel->interfaceMarkers->Active(), 1);
}

TEST_F(Carousel, ARedrawDuringASlideCancelsItSoTheIndexBelongsToTheNewList) {
    ShowAndSlideHalfWay(Held(3));
    if (HasFatalFailure()) return;
    // The slide was heading for d1, which a list of one no longer holds. The slide must stop at
    // once, before any further frame runs.
    panel->Show(Held(1));
    EXPECT_FALSE(panel->SwipeInProgress());
    // Long enough for the old slide to have finished, had it still been running; a late end would
    // move the index off 0.
    RunSeconds(ArenaPanel::slideSeconds);
    EXPECT_EQ(panel->CurrentIndex(), 0);
    EXPECT_EQ(panel->interfaceMarkers->Count(), 1);
    // A cancelled slide must also put the podiums back: the main one shown, the second one hidden.
    EXPECT_TRUE(panel->mainPodium->Object().IsActiveSelf());
    EXPECT_FALSE(panel->additionalPodium->Object().IsActiveSelf());
}

TEST_F(Carousel, NewerDetailsOfTheBuildingKeepTheDefenderOnViewAndClampWhenItLeaves) {
    panel->Show(Held(4));
    RunFrames(2);
    // Two full slides lead from d0 to d2. Each must end before the next swipe.
    for (int step = 0; step < 2; ++step) {
        panel->OnSwipeLeft();
        RunSeconds(ArenaPanel::slideSeconds + 0.1);
    }
    ASSERT_EQ(panel->CurrentIndex(), 2);
    panel->Show(Held(4));
    EXPECT_EQ(panel->CurrentIndex(), 2);
    EXPECT_EQ(panel->arenaCreatureUi->ownerName->GetText(), "Owner 2");

    // One before it leaves: the same defender, one place earlier.
    Ptr<FArenaDetails> fewer = Held(4);
    // The list is now d1, d2, d3, so d2 stands at place 1.
    fewer->defenders.erase(fewer->defenders.begin());
    panel->Show(fewer);
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_EQ(panel->arenaCreatureUi->ownerName->GetText(), "Owner 2");
    EXPECT_EQ(panel->interfaceMarkers->Active(), 1);

    // It leaves itself: its neighbour takes its place, and the last one when it was the last.
    fewer->defenders.erase(fewer->defenders.begin() + 1);
    panel->Show(fewer);
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_EQ(panel->arenaCreatureUi->ownerName->GetText(), "Owner 3");
    fewer->defenders.pop_back();
    panel->Show(fewer);
    EXPECT_EQ(panel->CurrentIndex(), 0);
    EXPECT_EQ(panel->arenaCreatureUi->ownerName->GetText(), "Owner 1");

    Ptr<FArenaDetails> other = Held(4);
    // Another id means another building, so the view starts at its first defender and keeps no
    // place from the old one.
    other->id = "keep";
    panel->Show(other);
    EXPECT_EQ(panel->CurrentIndex(), 0);
    EXPECT_EQ(panel->arenaCreatureUi->ownerName->GetText(), "Owner 0");
}

TEST_F(Carousel, NewerDetailsDuringASlideLetItEndOnItsDefender) {
    ShowAndSlideHalfWay(Held(3));
    if (HasFatalFailure()) return;
    // The same defenders in new objects: the slide goes on, as its target d1 is still there. The
    // half already run plus a full length then takes it past its end.
    panel->Show(Held(3));
    EXPECT_TRUE(panel->SwipeInProgress());
    RunSeconds(ArenaPanel::slideSeconds);
    EXPECT_FALSE(panel->SwipeInProgress());
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_EQ(panel->interfaceMarkers->Active(), 1);
    EXPECT_EQ(panel->arenaCreatureUi->ownerName->GetText(), "Owner 1");
    EXPECT_TRUE(panel->mainPodium->Object().IsActiveSelf());
    EXPECT_FALSE(panel->additionalPodium->Object().IsActiveSelf());
}

TEST_F(Carousel, ADefenderThatLeavesWhileItSlidesInIsNotDrawnOverByTheNextOne) {
    const auto differing = [] {
        // All defenders from the helper share one creature type. Distinct types let the check at
        // the end tell whose creature stands on the podium.
        Ptr<FArenaDetails> details = Held(3);
        details->defenders[1]->creatureName = CreatureType::MONSTER_WATER_1;
        details->defenders[2]->creatureName = CreatureType::MONSTER_EARTH_1;
        return details;
    };
    ShowAndSlideHalfWay(differing());
    if (HasFatalFailure()) return;
    // The one sliding in is beaten out: the next one takes its place, its creature with its name.
    Ptr<FArenaDetails> fewer = differing();
    // Leaves d0 and d2, so place 1 now belongs to d2.
    fewer->defenders.erase(fewer->defenders.begin() + 1);
    panel->Show(fewer);
    RunSeconds(ArenaPanel::slideSeconds + 0.1);
    EXPECT_FALSE(panel->SwipeInProgress());
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_EQ(panel->arenaCreatureUi->ownerName->GetText(), "Owner 2");
    // Exactly one child: the creature of the defender that left must be gone, not merely covered
    // by the new one.
    ASSERT_EQ(panel->mainPodium->creaturePos->ChildCount(), 1);
    EXPECT_EQ(panel->mainPodium->creaturePos->Child(0).Name(),
              fmt::format("{}_wrapper", CreatureType::MONSTER_EARTH_1));
}

} // namespace
} // namespace KorvelithGo
