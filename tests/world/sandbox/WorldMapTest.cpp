// The sandbox's world: buildings by tile, the start within reach, and spawns that come and go.
#include "sandbox/features/world/WorldMap.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FWildCreature.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/Tile.h"
#include "sandbox/rules/Config.h"
#include "sandbox/rules/Incense.h"
#include "sandbox/rules/Outfit.h"
#include "sandbox/town/TileSource.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include <unistd.h>

namespace sandbox {
namespace {

using namespace testing;

const maps::Coordinates start{50.7763, 6.0836};

// Runs work against a game in memory with a clock set by hand. Every Run is a transaction of its
// own for the same player, so what one leaves behind is there for the next.
class SandboxWorld : public Test {
protected:
    SandboxWorld() { Run(OutfitBeginner); }
    void Run(const std::function<void(Call&)>& work) { game.Transact(1, work); }

    // Declared before the game, whose initialiser takes it: members are built in the order of
    // their declaration. Time stands still until a test advances it.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    Game game{{.clock = clock}, "http://127.0.0.1:1"};
};

TEST_F(SandboxWorld, EveryTileHasStopsAndOtherKindsAndTheSameOnesEachTime) {
    Run([](Call& call) {
        const Ptr<Tile> tile = BuildingTileOf(start);
        EXPECT_EQ(tile->zoom, 15);
        const std::vector<Ptr<FBuilding>> buildings = BuildingsOf(call, *tile);
        std::set<BuildingType> kinds;
        std::set<std::string> ids;
        for (const Ptr<FBuilding>& building : buildings) {
            kinds.insert(building->type);
            ids.insert(building->id);
            // A building has to lie in the tile that lists it. If it strayed over the edge, a
            // neighbouring tile would be answering for its ground.
            EXPECT_TRUE(SameTile(*BuildingTileOf(building->coords->toGroundLevel()), *tile)) << building->id;
        }
        // The set drops duplicates, so equal sizes mean that no id occurs twice within the tile.
        EXPECT_EQ(ids.size(), buildings.size());
        EXPECT_TRUE(kinds.contains(BuildingType::STOP));
        EXPECT_GE(kinds.size(), 5u);
        EXPECT_EQ(BuildingsOf(call, *tile).size(), buildings.size());
    });
}

TEST_F(SandboxWorld, AStopAndACreatureAreWithinReachAtTheStart) {
    Run([](Call& call) {
        // Has to come before the queries below, since it arranges the surroundings of the start.
        PrepareStart(call, start);
        const auto near = [&](const Ptr<GeoCoords>& at) { return at->toGroundLevel().DistanceTo(start) <= 50; };
        EXPECT_TRUE(std::ranges::any_of(BuildingsOf(call, *BuildingTileOf(start)), [&](const Ptr<FBuilding>& b) {
            return b->type == BuildingType::STOP && near(b->coords);
        }));
        const auto wilds = WildCreaturesNear(call, start, 260);
        EXPECT_TRUE(std::ranges::any_of(wilds, [&](const Ptr<FWildCreature>& w) { return near(w->coords); }));
        // Exactly one creature is the first one, so the rule for its time to live is checked on
        // one creature and the rule for the others on the rest.
        EXPECT_EQ(std::ranges::count_if(wilds, [](const Ptr<FWildCreature>& w) { return w->isFirstCreature; }), 1);
        for (const Ptr<FWildCreature>& wild : wilds) {
            // The first waits for its player; the others leave as their cells renew.
            if (wild->isFirstCreature)
                EXPECT_EQ(wild->ttl, 0);
            else
                EXPECT_GT(wild->ttl, 0);
            EXPECT_LE(wild->coords->toGroundLevel().DistanceTo(start), 260);
        }
    });
}

// A catch starts from the id alone, so each kind of creature that the map shows must be found again by it.
TEST_F(SandboxWorld, EveryCreatureThatTheMapShowsIsFoundWhereItsIdSays) {
    Run([](Call& call) {
        PrepareStart(call, start);
        // The player's place is known and incense is burning, so the map shows all three kinds of
        // creature that the test needs.
        call.Own<LastPlace>() = {.known = true, .latitude = start.latitude, .longitude = start.longitude};
        Effects& effects = call.Own<Effects>();
        effects.incenseStart = call.now;
        effects.incenseEnd = call.now + 10 * incensePeriodMs;
        std::set<char> kinds;
        for (const Ptr<FWildCreature>& wild : WildCreaturesNear(call, start, 260)) {
            // The first creature is told by its flag, the others by the first letter of their id.
            kinds.insert(wild->isFirstCreature ? 'f' : wild->id.front());
            const std::optional<maps::Coordinates> near = WhereWildIs(call, wild->id);
            ASSERT_TRUE(near) << wild->id;
            // Searching around the place that was found, and not around the start, proves that the
            // id alone leads back to the creature.
            EXPECT_TRUE(std::ranges::any_of(WildCreaturesNear(call, *near, 2000), [&](const Ptr<FWildCreature>& found) {
                return found->id == wild->id;
            })) << wild->id;
        }
        // Without this the loop could pass while a kind was missing from the map and so had not
        // been tested.
        EXPECT_EQ(kinds, (std::set<char>{'f', 'i', 'w'}));
        EXPECT_FALSE(WhereWildIs(call, "somewhere"));
        // This id has the right first letter but matches no creature, so the answer is empty here
        // too.
        EXPECT_FALSE(WhereWildIs(call, "w99-1-1-0-0"));
    });
}

TEST_F(SandboxWorld, CreaturesAndChestsComeAndGoAndWhatWasTakenStaysGone) {
    std::set<std::string> before, after;
    std::string chest;
    Run([&](Call& call) {
        for (const auto& wild : WildCreaturesNear(call, start, 400))
            before.insert(wild->id);
        const auto chests = ChestsNear(call, start, 400);
        // Stops the test on an empty list, as front must not be called on one.
        ASSERT_THAT(chests, Not(IsEmpty()));
        chest = chests.front()->id;
        call.Own<PlayerWorld>().taken.insert(chest);
    });
    // A new transaction, so the chest is kept away by the stored mark and not by something left
    // over from the call that set it.
    Run([&](Call& call) {
        for (const auto& found : ChestsNear(call, start, 400))
            EXPECT_NE(found->id, chest);
    });
    clock->Advance(3600);
    Run([&](Call& call) {
        for (const auto& wild : WildCreaturesNear(call, start, 400))
            after.insert(wild->id);
    });
    // Two empty sets would have nothing in common either, so there must have been creatures before
    // the clock moved.
    EXPECT_THAT(before, Not(IsEmpty()));
    std::vector<std::string> both;
    // The intersection needs sorted input, which std::set provides by its order.
    std::ranges::set_intersection(before, after, std::back_inserter(both));
    EXPECT_THAT(both, IsEmpty());
}

TEST(SandboxConfig, CreditsTheMapOnlyWhenItServesRealTiles) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("korvelith-credited-{}", ::getpid());
    // The folder with an empty subfolder in it is enough for the tile source to count as serving
    // real tiles. The source without a folder gets no credit text.
    std::filesystem::create_directories(folder / "all");
    EXPECT_FALSE(ReadConfig("http://127.0.0.1:1/", TileSource(1))->clientTexts.contains("key.map.credit"));
    EXPECT_TRUE(ReadConfig("http://127.0.0.1:1/", TileSource(1, folder))->clientTexts.contains("key.map.credit"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace sandbox
