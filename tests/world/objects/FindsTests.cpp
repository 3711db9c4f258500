/*
 * Calls the rules for stops, lures and chests directly, inside transactions of one player, and
 * reads the results from the returned messages or the player's state. That state lives in the game
 * and carries over from one Run to the next within a test. Time stands still until a test advances
 * the manual clock, which makes cooldowns and remaining times exact. A rule that says no throws a
 * Refusal, and the tests match its message.
 */
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FOpenChestResult.h"
#include "protocol/messages/FPickItemsResponse.h"
#include "protocol/messages/FPitstop.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "sandbox/Game.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Finds.h"
#include "sandbox/rules/Outfit.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Profile.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using namespace testing;
using enum ItemType;

constexpr double north = 50.7753, east = 6.0839;

class Finds : public Test {
protected:
    // The player needs an outfit before any rule runs, and the nickname is what a lure later shows
    // as its owner.
    Finds() {
        Run([](Call& call) {
            OutfitBeginner(call);
            call.Own<Profile>().nickname = "Wren";
        });
    }
    void Run(const std::function<void(Call&)>& work) { game.Transact(1, work); }

    /// `metres` north of the stop.
    static Ptr<FClientRequest> StandingAt(double metres) {
        auto request = New<FClientRequest>();
        request->coordsWithAccuracy = New<GeoCoordsWithAccuracy>();
        // A degree of latitude is about 111,195 metres, so 60 metres are about 0.00054 degrees.
        request->coordsWithAccuracy->latitude = north + metres / 111'195;
        request->coordsWithAccuracy->longitude = east;
        return request;
    }

    static Ptr<FBuilding> Stop() {
        auto stop = New<FBuilding>();
        stop->id = "stop-1";
        stop->type = BuildingType::STOP;
        stop->coords = New<GeoCoords>(north, east);
        return stop;
    }

    // Gives the first pick-up in the update, or null if there is none.
    static Ptr<FPickItemsResponse> Picked(const FUpdate& update) {
        for (const auto& item : update.items)
            if (auto picked = item.As<FPickItemsResponse>()) return picked;
        return nullptr;
    }

    // The stop is made anew for each spin, so a cooldown can carry over just through the game's
    // state under the stop's id.
    Ptr<FUpdate> Spin(double metres) {
        Ptr<FUpdate> update;
        Run([&](Call& call) { update = SpinStop(call, *StandingAt(metres), *Stop()); });
        return update;
    }

    // Must be declared before the game: members are initialized in this order, and the game is
    // built with this pointer.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    Game game{{.clock = clock}, "http://127.0.0.1:1"};
};

TEST_F(Finds, AStopGivesLootOnlyInReachAndThenRests) {
    EXPECT_THAT([&] { Spin(60); }, ThrowsMessage<Refusal>("BUILDING_TOO_FAR"));
    // The refused spin from 60 metres has not started the cooldown, or this one would fail.
    const Ptr<FUpdate> update = Spin(40);
    const Ptr<FPickItemsResponse> picked = Picked(*update);
    ASSERT_TRUE(picked);
    EXPECT_THAT(picked->loot->GetItems(), SizeIs(Gt(0)));
    EXPECT_GT(picked->loot->GetExp(), 0);
    EXPECT_EQ(picked->loot->streakIndex, 0);
    // The stop's own record closes the update and already shows the cooldown that this spin began.
    const auto looks = update->items.back().As<FBuilding>();
    ASSERT_TRUE(looks);
    EXPECT_TRUE(looks->pitstop->cooldown);

    EXPECT_THAT([&] { Spin(0); }, ThrowsMessage<Refusal>("BUILDING_COOLDOWN"));
    clock->Advance(301);
    const Ptr<FPickItemsResponse> again = Picked(*Spin(0));
    EXPECT_FALSE(again->loot->streakIndex) << "the streak counts days, not visits";
}

TEST_F(Finds, AFullBagStillTakesTheExperience) {
    // With no room at all the spin is still accepted: the items are dropped and the experience is
    // kept.
    Run([](Call& call) { call.Own<Player>().bagSize = 0; });
    const Ptr<FPickItemsResponse> picked = Picked(*Spin(0));
    EXPECT_THAT(picked->loot->GetItems(), IsEmpty());
    EXPECT_GT(picked->loot->GetExp(), 0);
}

TEST_F(Finds, TheStreakGoesOnDayByDayAndBreaksOnAGap) {
    struct Case {
        int streak;
        int64_t lastDay, day;
        int next;
    };
    // The next day adds one, the same day changes nothing, and a gap starts again at 0. After
    // index 6 the week is full and the count also returns to 0. A last day of -1 stands for no
    // visit yet.
    for (const Case& each : {Case{0, -1, 100, 0}, {2, 99, 100, 3}, {6, 99, 100, 0}, {3, 100, 100, 3}, {3, 97, 100, 0}})
        EXPECT_EQ(NextStreak(each.streak, each.lastDay, each.day), each.next) << each.streak << " " << each.lastDay;
}

TEST_F(Finds, ALureTakesOneFromTheBagAndShowsWhoSetIt) {
    const auto lure = [&] { Run([](Call& call) { PutLure(call, *Stop()); }); };
    // Clears any lures from the beginner's outfit, so that the first attempt finds none and the
    // count below is exact.
    Run([](Call& call) { call.Own<Player>().goods.items.erase(LURE); });
    EXPECT_THAT(lure, ThrowsMessage<Refusal>("NOT_ENOUGH_RESOURCES"));
    Run([](Call& call) { Give(call, {.items = {{LURE, 2}}}); });
    lure();
    EXPECT_THAT(lure, ThrowsMessage<Refusal>("ALREADY_HAS_LURE"));
    clock->Advance(100);
    Run([](Call& call) {
        // Two were given and one is left: the refused second attempt cost nothing.
        EXPECT_EQ(call.Own<Player>().CountOf(LURE), 1);
        FBuilding stop = *Stop();
        DressStop(call, stop);
        EXPECT_EQ(stop.pitstop->lureBy, "Wren");
        // A lure lasts 1,800 seconds, of which 100 have passed. After the other 1,700 it is gone
        // at the very second it runs out.
        EXPECT_EQ(stop.pitstop->lureTimeLeft, 1700);
    });
    clock->Advance(1700);
    Run([](Call& call) {
        FBuilding stop = *Stop();
        DressStop(call, stop);
        EXPECT_FALSE(stop.pitstop->lureBy);
        EXPECT_FALSE(IsLured(call, stop.id));
    });
}

TEST_F(Finds, AChestOpensOnceAfterItsStartAndItsExperienceLevelsUpOnce) {
    const GeoCoords here(north, east);
    std::vector<Ptr<FChest>> laid;
    Run([&](Call& call) {
        // Asks for two gift chests, which ChestsNear lays as it lists the surroundings. The id
        // prefix below sets them apart from other chests nearby.
        call.Own<ChestVisits>().toPlace = 2;
        for (const Ptr<FChest>& chest : ChestsNear(call, here.toGroundLevel(), 300))
            if (chest->id.starts_with("gift-")) laid.push_back(chest);
    });
    ASSERT_THAT(laid, SizeIs(2));
    // A chest that was never started is refused just like one that does not exist.
    EXPECT_THAT([&] { Run([&](Call& call) { OpenChest(call, *laid[0]); }); },
                ThrowsMessage<Refusal>("CHEST_NOT_FOUND"));

    Run([&](Call& call) {
        // One point short of the next level, so the experience of the first chest is sure to cross
        // it. The second chest must then bring no level-up loot.
        call.Own<Player>().goods.experience = ExperienceToLeave(call.Own<Player>().level) - 1;
        StartOpeningChest(call, *laid[0]);
        const Ptr<FOpenChestResult> result = OpenChest(call, *laid[0]);
        EXPECT_THAT(result->loot->GetItems(), SizeIs(Gt(0)));
        // ASSERT_TRUE leaves just this lambda on failure; it keeps the next line from reading a
        // null loot.
        ASSERT_TRUE(result->levelUpLoot);
        EXPECT_GT(result->levelUpLoot->GetCoins(), 0);
        StartOpeningChest(call, *laid[1]);
        EXPECT_FALSE(OpenChest(call, *laid[1])->levelUpLoot);
    });
    // A new transaction shows that the opening was stored: the chest is no longer listed and
    // cannot be started again.
    Run([&](Call& call) {
        for (const Ptr<FChest>& chest : ChestsNear(call, here.toGroundLevel(), 300))
            EXPECT_NE(chest->id, laid[0]->id);
        EXPECT_THAT([&] { StartOpeningChest(call, *laid[0]); }, ThrowsMessage<Refusal>("CHEST_NOT_FOUND"));
    });
}

} // namespace
} // namespace sandbox
