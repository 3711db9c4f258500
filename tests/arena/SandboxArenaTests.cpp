/*
 * Plays the arena features against the sandbox server through the same service calls and panels
 * the client uses. A test sets the scene with server commands, usually refreshes the world around
 * one fixed spot, then asks for details, fights or opens a panel. Replies come only while time
 * runs, so the helpers make their call, run a second and return what the callback stored. Later
 * tests open real panels and check what a delayed reply, a shorter list or a second tap does to
 * them.
 */
#include "game/arena/ActiveObjectsPanel.h"
#include "game/arena/ArenaCarousel.h"
#include "game/arena/ArenaPanel.h"
#include "game/arena/ArenaViews.h"
#include "game/battle/Battle.h"
#include "game/collection/Register.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTileController.h"
#include "game/world/LocationManager.h"
#include "game/world/WorldContext.h"
#include "game/world/player/WorldPlayer.h"
#include "protocol/messages/FActiveObject.h"
#include "protocol/messages/FActiveObjectsUpdate.h"
#include "protocol/messages/FArenaBattleResult.h"
#include "protocol/messages/FArenaDetails.h"
#include "protocol/messages/FAttackArenaRequest.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FBuildingUpdate.h"
#include "protocol/messages/FClientRequest.h"
#include "protocol/messages/FDefenderDetails.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUpdateRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "service/Services.h"
#include "shell/widgets/LongPress.h"
#include "state/UserProfile.h"
#include "tests/support/SandboxTest.h"

namespace KorvelithGo {
namespace {

// One spot for the player and for the coordinates in each request, so distance plays no part in
// these tests.
const maps::Coordinates here{50.7761, 6.0841};

/// The sandbox's arenas, asked through the client's own calls.
class SandboxArenas : public SandboxTest {
protected:
    SandboxArenas() {
        // The prefabs are set up before signing in, since the tests go on to instantiate panels
        // from them.
        Prefabs::Init();
        SignIn();
    }

    /// A world refresh at `here`, naming a building and the time of the state held of it.
    Ptr<FUpdate> Refresh(const std::string& building = {}, int64_t since = 0) {
        // Without an id no building is named at all, which is different from naming one with an
        // empty id.
        return RefreshAt(here, building.empty() ? nullptr : Building(building), since);
    }

    static Ptr<FBuildingRequest> Building(const std::string& id) { return BuildingAt(id, here); }

    Ptr<FArenaDetails> Details(const std::string& id) {
        // Stays null when no successful reply arrives within the second, so callers that expect
        // details must check for it. The callback writes to this local by reference, which is why
        // the time runs before the return.
        Ptr<FArenaDetails> details;
        Services::battle.GetArenaDetails(Building(id)).OnSuccess([&](Ptr<FArenaDetails> made) { details = made; });
        RunSeconds(1);
        return details;
    }

    /// The panel of the arena "fort", held by the other alliance with that many defenders, shown and settled.
    ArenaPanel& OpenFort(int defenders) {
        server.Command(fmt::format("arena fort enemy {}", defenders));
        // The refresh stands between making the fort and asking for its details, as in the other
        // tests that make a building.
        Refresh();
        GameObject& made = Prefabs::ui.arenaPanel.Instantiate();
        made.SetActive(true);
        ArenaPanel& panel = made.Get<ArenaPanel>();
        panel.Show(Details("fort"));
        // Two frames let the panel settle before the first swipe or tap.
        RunFrames(2);
        return panel;
    }

    Ptr<FFightUpdate> Attack(const std::string& id) {
        auto request = New<FAttackArenaRequest>();
        request->buildingRequest = Building(id);
        request->coords = New<GeoCoords>(here.latitude, here.longitude);
        Ptr<FFightUpdate> fight;
        Services::battle.AttackArena(request).OnSuccess([&](Ptr<FFightUpdate> made) { fight = made; });
        RunSeconds(1);
        // A function that returns a value cannot use ASSERT, so a missing fight is thrown instead;
        // the test framework reports that as a failure and the callers need no null check.
        if (!fight) throw std::runtime_error("no fight");
        return fight;
    }

    /// Each defender's damage, all of it dealt by the first attacker, who receives `received`.
    Ptr<FArenaBattleResult> Report(const std::string& id, const FFightUpdate& fight, std::vector<float> dealt,
                                   float received) {
        auto request = New<FFightRequest>();
        // The damages are matched to the defenders by position. Passing more of them than the
        // fight has defenders throws, while passing fewer leaves the rest unreported.
        for (size_t i = 0; i < dealt.size(); ++i) {
            auto item = New<FFightItem>();
            item->attackerId = fight.attackers.at(0)->id;
            item->defenderId = fight.defenders.at(i)->id;
            item->defenderDamageReceived = dealt[i];
            // Carried by the first item only. Repeated in each one, a value of 12 against two
            // defenders would add up to 24.
            item->attackerDamageReceived = i == 0 ? received : 0;
            request->items.push_back(item);
        }
        Ptr<FArenaBattleResult> result;
        Services::battle.UpdateBattleDetails(Building(id), FClientRequest::CurrentLocation(), request)
            .OnSuccess([&](Ptr<FUpdate> update) { result = update->FindFirst<FArenaBattleResult>(); });
        RunSeconds(1);
        return result;
    }
};

TEST_F(SandboxArenas, ARefreshBringsTheOpenBuildingOnlyWhenItChanged) {
    server.Command("arena fort enemy 2");
    Refresh();
    const Ptr<FArenaDetails> held = Details("fort");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->defenders.size(), 2u);
    // The time sent is that of the state already held: an equal one brings nothing back, while one
    // a single unit older brings the details again.
    EXPECT_FALSE(Refresh("fort", held->lastUpdateTime)->FindFirst<FArenaDetails>());
    EXPECT_TRUE(Refresh("fort", held->lastUpdateTime - 1)->FindFirst<FArenaDetails>());
}

TEST_F(SandboxArenas, ArenasAskedForAtTwoLooksAroundStandApart) {
    // Keyed by id, so a building seen in several refreshes is kept once, with its latest
    // coordinates.
    std::map<std::string, maps::Coordinates> placed;
    const auto note = [&](const Ptr<FUpdate>& update) {
        for (const auto& item : update->items)
            if (const auto buildings = item.As<FBuildingUpdate>())
                for (const auto& [tile, state] : buildings->tileBuildings)
                    for (const Ptr<FBuilding>& each : state->buildings)
                        if (each->id == "fort" || each->id == "keep") placed[each->id] = each->coords->toGroundLevel();
    };
    server.Command("arena fort enemy 1");
    note(Refresh());
    // The second arena is asked for only after the first has been through a refresh. That is the
    // case under test: it must not land on the spot already taken.
    server.Command("arena keep neutral");
    note(Refresh());
    note(Refresh());
    // Must be certain before the next check, because the map's index operator would create a
    // missing entry with default coordinates.
    ASSERT_EQ(placed.size(), 2u);
    // Far enough apart for each to be tapped on its own.
    EXPECT_GT(placed["fort"].DistanceTo(placed["keep"]), 30);
}

TEST_F(SandboxArenas, ThePlayersDefenderCardFollowsTheLevelTheNameAndTheLookOfNow) {
    server.Command("arena camp neutral");
    Refresh();
    Refresh();
    Ptr<FUserCreaturesList> candidates;
    Services::battle.GetCreaturesForDefendArena(Building("camp")).OnSuccess([&](Ptr<FUserCreaturesList> list) {
        // The server names the creatures that may defend, so the test takes its defender from that
        // list instead of assuming an id.
        candidates = list;
    });
    RunSeconds(1);
    ASSERT_TRUE(candidates && !candidates->userCreatures.empty());
    Services::battle.AddDefenderToArena(Building("camp"), FClientRequest::CurrentLocation(),
                                        candidates->userCreatures[0]->id);
    RunSeconds(1);
    // Taken before the level and the name change, for comparison. The index check throws if the
    // defender was not added.
    const Ptr<FDefenderDetails> before = Details("camp")->defenders.at(0);

    server.Command("give experience 200000");
    Services::player.ChangeNickname("Renamed");
    RunSeconds(1);
    // Asked for again, as the card must show the owner of now and not the one from the moment the
    // defender was added.
    const Ptr<FDefenderDetails> after = Details("camp")->defenders.at(0);
    EXPECT_GT(after->ownerLevel, before->ownerLevel);
    EXPECT_EQ(after->ownerName, "Renamed");

    // Renamed, the player still takes the defender back.
    Ptr<FArenaDetails> left;
    // The request goes by the creature's id; the owner's new name must not stand in the way.
    Services::battle.RemoveCreatureFromArena(Building("camp"), FClientRequest::CurrentLocation(), after->creatureId)
        .OnSuccess([&](Ptr<FArenaDetails> details) { left = details; });
    RunSeconds(1);
    ASSERT_TRUE(left);
    EXPECT_THAT(left->defenders, testing::IsEmpty());
}

TEST_F(SandboxArenas, JudgesTheFightFromTheSumsNegativeOnesIncluded) {
    server.Command("arena fort enemy 2");
    Refresh();
    Ptr<FFightUpdate> fight = Attack("fort");
    ASSERT_EQ(fight->defenders.size(), 2u);
    // Kept for the whole test, since the second fight is expected to be led by the same creature
    // and its health is followed through both.
    const std::string mine = fight->attackers.at(0)->id;
    const float before = HealthOf(mine);
    // One defender short of its health by one point: beaten once, no victory, and the building holds.
    Ptr<FArenaBattleResult> result = Report("fort", *fight, {fight->defenders[0]->hp, fight->defenders[1]->hp - 1}, 12);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->victory);
    EXPECT_EQ(result->creaturesDefeated, 1);
    // A lost fight still moves the prestige, downwards for the side that holds the building, but
    // earns no bonus for beating them all.
    EXPECT_LT(result->prestigeChange, 0);
    EXPECT_EQ(result->prestigeBonusKillAll, 0);
    EXPECT_FLOAT_EQ(HealthOf(mine), before - 12);
    EXPECT_TRUE(Details("fort")->ownerAlliance.has_value());

    // Both beaten, with health given back: victory, and the building falls to nobody.
    fight = Attack("fort");
    // The damages are taken from the new fight's own defenders, so both sums reach the full health
    // whatever the first fight left behind.
    result = Report("fort", *fight, {fight->defenders[0]->hp, fight->defenders[1]->hp}, -5);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->victory);
    EXPECT_EQ(result->creaturesDefeated, 2);
    EXPECT_GT(result->prestigeBonusKillAll, 0);
    // The second fight adds to the first: 12 lost and 5 given back leave the creature 7 below
    // where it began. Treating the negative sum as zero would leave it 12 below.
    EXPECT_FLOAT_EQ(HealthOf(mine), before - 12 + 5);
    const Ptr<FArenaDetails> after = Details("fort");
    EXPECT_FALSE(after->ownerAlliance.has_value());
    EXPECT_TRUE(after->defenders.empty());
}

TEST_F(SandboxArenas, ALostBuildingIsListedWithTimeLeft) {
    // Brings about the loss and returns the defending creature, whose record is compared with the
    // server's at the end.
    const Ptr<FUserCreature> defender = LoseADefenderAt("hall", here);
    ASSERT_TRUE(defender);
    Ptr<FActiveObjectsUpdate> owned;
    Services::player.GetActiveObjects().OnSuccess([&](Ptr<FActiveObjectsUpdate> update) { owned = update; });
    RunSeconds(1);
    ASSERT_TRUE(owned);
    // The length is asserted first, as the lines below read the first entry directly.
    ASSERT_EQ(owned->objectList.size(), 1u);
    EXPECT_TRUE(owned->objectList[0]->lost);
    EXPECT_GT(owned->objectList[0]->timeLeft, 0);
    // The creature comes back with the health its record carries; losing the building must not
    // take from it.
    EXPECT_EQ(HealthOf(defender->id), defender->hp);
}

TEST_F(SandboxArenas, TheOwnedListMadeAfterACompletedQuestLeftItsStateWaitsForItsOwnReplyUnderTheLoadingLine) {
    [[maybe_unused]] static const bool once = (RegisterEncounterViews(), true);
    LoseADefenderAt("hall", here);
    // A completed quest leaves a list behind before the owned list is ever made.
    UserProfile::activeObjects = New<FActiveObjectsUpdate>();
    // Set before the list is made, so that the list's own request is the one held back.
    server.Command("delay getActiveObjects 3");
    GameObject& made = Prefabs::ui.activeObjectsList.Instantiate();
    made.SetActive(true);
    const ActiveObjectsPanel& list = made.Get<ActiveObjectsPanel>();
    // Far less than the three seconds of the delay, so the reply cannot have come yet. A panel
    // that trusted the profile's leftover state would already show its rows here.
    RunFrames(2);
    EXPECT_TRUE(list.loadingText->Object().IsActiveSelf());
    EXPECT_FALSE(list.topPanel->IsActiveSelf()) << "no tribute, counts or rows before the server has named them";
    EXPECT_FALSE(list.scrollRect->IsActiveSelf());
    // Runs past the delay, after which the loading line and the content change places.
    RunSeconds(4);
    EXPECT_FALSE(list.loadingText->Object().IsActiveSelf());
    EXPECT_TRUE(list.topPanel->IsActiveSelf());
    EXPECT_EQ(list.arenaList->ChildCount(), 1) << "the lost hall";
}

TEST_F(SandboxArenas, ARefreshAfterAVideoRebuildsTheMarkersForAShorterList) {
    // The owners' figures stand on the podiums.
    [[maybe_unused]] static const bool once = (RegisterArenaViews(), RegisterWorldPlayer(), true);
    ArenaPanel& panel = OpenFort(3);
    for (int i = 0; i < 2; ++i) {
        panel.OnSwipeLeft();
        RunSeconds(ArenaPanel::slideSeconds + 0.1);
    }
    // The last of three, a place that the shorter list will not have.
    ASSERT_EQ(panel.CurrentIndex(), 2);

    // The other side takes it with a single defender; a video's avatar update brings the new list.
    server.Command("arena-lose fort");
    auto avatar = New<FAvaUpdate>();
    // The avatar update has to carry a video part with an option, as the test stands for the
    // moment after a video was watched. It holds no arena details itself; the panel has to fetch
    // those.
    avatar->rewardedVideoUpdate = New<FRewardedVideoUpdate>();
    avatar->rewardedVideoUpdate->options.push_back(New<FRewardedVideoOption>());
    panel.OnAvatarChanged(avatar);
    // Gives the panel's own request for details time to be answered.
    RunSeconds(1);
    ASSERT_EQ(panel.Data()->defenders.size(), 1u);
    EXPECT_EQ(panel.CurrentIndex(), 0);
    EXPECT_EQ(panel.interfaceMarkers->Count(), 1);
    // The markers are checked apart from the index, because a row left over from three defenders
    // could still mark place 2.
    EXPECT_EQ(panel.interfaceMarkers->Active(), 0);
    panel.OnSwipeRight(); // stays in the one-entry list
    EXPECT_FALSE(panel.SwipeInProgress());
    EXPECT_EQ(panel.interfaceMarkers->Active(), 0);
}

TEST_F(SandboxArenas, ASecondTapOnFightWhileTheAttackIsUnderWaySendsNothing) {
    [[maybe_unused]] static const bool once = (RegisterArenaViews(), RegisterWorldPlayer(), RegisterBattle(), true);
    // The location manager and the world are in place before the panel opens, since the fight
    // leads out of the panel into them.
    context.locationManager = context.Object().Add<LocationManager>();
    GameObject::Create("World", [](GameObject& world) { world.Add<WorldContext>(); });
    ArenaPanel& panel = OpenFort(2);
    // No frame runs between the two calls, so the second comes before any reply to the first.
    panel.Fight();
    panel.Fight();
    RunSeconds(3);
    int attacks = 0;
    // Counted in the server's own record of calls, as the panel's state alone could not show
    // whether a second request went out. Each match adds one.
    for (const sandbox::CallRecord& call : server.Calls())
        attacks += call.name == "BattleService.attackArena";
    EXPECT_EQ(attacks, 1);
}

TEST_F(SandboxArenas, AHealInsideTheChooserReachesOnlyTheSlotOfTheHealedCreature) {
    [[maybe_unused]] static const bool once =
        (RegisterArenaViews(), RegisterWorldPlayer(), RegisterBattle(), RegisterCollection(), true);
    ArenaPanel& panel = OpenFort(2);
    panel.SelectCreatues();
    RunSeconds(1);
    // The tiles are taken in the order of the search; the first is pressed below and the second is
    // healed.
    const std::vector<CreatureTileController*> slots = panel.attackersList->FindAllInChildren<CreatureTileController>();
    ASSERT_GE(slots.size(), 2u);
    ASSERT_TRUE(slots[0]->UserCreature() && slots[1]->UserCreature());
    // Health and id are copied as values now, since the tiles may hold other objects by the time
    // they are compared.
    const float pressedHp = slots[0]->UserCreature()->hp;
    const std::string other = slots[1]->UserCreature()->id;

    // The first slot is pressed; in the chooser the creature of the second slot is healed.
    slots[0]->Listener->onClick.Invoke();
    RunSeconds(1);
    // A copy, so that the slot's own creature keeps its old health. Changing that one in place
    // would make the last check pass without the panel doing anything.
    auto healed = New<FUserCreature>(*slots[1]->UserCreature());
    healed->hp += 7;
    // A tile outside the slots that carries the healed creature, in the part of the one the heal
    // dialog was opened from.
    GameObject& shown = Prefabs::ui.items.creatureTile.Get().Instantiate();
    CreatureTileController& healedTile = shown.Get<CreatureTileController>();
    healedTile.SetModel(healed);
    GameContext::i->Storage().GetCreaturePanel().OnHealDialogClose(healedTile);
    // The chooser is open for the first slot, so a heal applied to the slot being filled, and not
    // to the one holding the creature, would show here.
    EXPECT_FLOAT_EQ(slots[0]->UserCreature()->hp, pressedHp);
    EXPECT_EQ(slots[1]->UserCreature()->id, other);
    EXPECT_FLOAT_EQ(slots[1]->UserCreature()->hp, healed->hp);
}

} // namespace
} // namespace KorvelithGo
