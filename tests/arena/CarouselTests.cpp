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
        [[maybe_unused]] static const bool once = (RegisterArenaViews(), true);
        Prefabs::Init();
        UserProfile::avaUpdate->level = 20;
        GameObject& made = Prefabs::ui.arenaPanel.Instantiate();
        made.SetActive(true);
        panel = &made.Get<ArenaPanel>();
    }

    static Ptr<FArenaDetails> Held(int defenders) {
        auto details = New<FArenaDetails>();
        details->id = "fort";
        details->coords = New<GeoCoords>(50.7761, 6.0841);
        details->buildingType = BuildingType::ARENA;
        details->level = 2;
        details->ownerAlliance = AllianceType::RED;
        for (int i = 0; i < defenders; ++i) {
            auto defender = New<FDefenderDetails>();
            defender->creatureId = fmt::format("d{}", i);
            defender->creatureName = CreatureType::MONSTER_FIRE_1;
            defender->ownerName = "Quillmere";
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
    RunSeconds(ArenaPanel::slideSeconds + 0.1);
    EXPECT_FALSE(panel->SwipeInProgress());
    EXPECT_EQ(panel->CurrentIndex(), 1);
    panel->OnSwipeLeft(); // the last one: nothing moves
    EXPECT_FALSE(panel->SwipeInProgress());
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_EQ(panel->interfaceMarkers->Active(), 1);
}

TEST_F(Carousel, ARedrawDuringASlideCancelsItSoTheIndexBelongsToTheNewList) {
    panel->Show(Held(3));
    RunFrames(2);
    panel->OnSwipeLeft();
    RunSeconds(ArenaPanel::slideSeconds / 2);
    ASSERT_TRUE(panel->SwipeInProgress());
    panel->Show(Held(1));
    EXPECT_FALSE(panel->SwipeInProgress());
    RunSeconds(ArenaPanel::slideSeconds);
    EXPECT_EQ(panel->CurrentIndex(), 0);
    EXPECT_EQ(panel->interfaceMarkers->Count(), 1);
    EXPECT_TRUE(panel->mainPodium->Object().IsActiveSelf());
    EXPECT_FALSE(panel->additionalPodium->Object().IsActiveSelf());
}

} // namespace
} // namespace KorvelithGo
