// The sandbox's quests: the treasure map's pieces, and the tutorial's stages and rewards.
#include "engine/render/Picture.h"
#include "protocol/messages/FTutorQuest.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "sandbox/Game.h"
#include "sandbox/features/quests/QuestBook.h"
#include "sandbox/features/quests/TreasureMap.h"
#include "sandbox/rules/Outfit.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Storage.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using namespace testing;

// Both grid tests put this point in the middle of the centre cell and measure their offsets from
// it.
const maps::Coordinates middle{50.7763, 6.0836};

// The order of the update is kept, since several tests compare the order as well as the names.
std::vector<std::string> Names(const FTutorQuestUpdate& update) {
    std::vector<std::string> names;
    for (const auto& quest : update.tutorQuests)
        names.push_back(quest->name);
    return names;
}

class SandboxQuests : public Test {
protected:
    SandboxQuests() { Run(OutfitBeginner); }
    // Every run passes the same first argument, so what the constructor's run sets up is there for
    // the runs of the test.
    void Run(const std::function<void(Call&)>& work) { game.Transact(1, work); }

    // The clock must be declared before the game: members are initialised in the order of
    // declaration, and the game's initialiser takes a copy of this pointer.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    Game game{{.clock = clock}, "http://127.0.0.1:1"};
};

// Cells count eastward and then northward, three to a row: row 0 is the southern one, and the
// centre is 1 * 3 + 1 = 4. One step north of it gives 7, and one step south and west gives 0.
TEST(TreasureGrid, NumbersItsCellsFromTheSouthWestAndNothingOutside) {
    const TreasureGrid grid{middle, 100};
    EXPECT_EQ(grid.FragmentAt(middle), 4);
    // These are 100 m in degrees. A degree of latitude is taken as 111,320 m, so north is about
    // 0.0009. Meridians draw together away from the equator, so the longitude step is divided by
    // the cosine, about 0.63 here, giving about 0.0014.
    const double north = 100 / 111'320.0, east = 100 / (111'320.0 * std::cos(middle.latitude * M_PI / 180));
    EXPECT_EQ(grid.FragmentAt({middle.latitude - north, middle.longitude - east}), 0);
    EXPECT_EQ(grid.FragmentAt({middle.latitude - north, middle.longitude + east}), 2);
    EXPECT_EQ(grid.FragmentAt({middle.latitude + north, middle.longitude - east}), 6);
    EXPECT_EQ(grid.FragmentAt({middle.latitude + north, middle.longitude}), 7);
    // The grid reaches one and a half cells from its middle. One step lands in the centre of a
    // neighbouring cell, and two steps lie outside.
    EXPECT_EQ(grid.FragmentAt({middle.latitude + 2 * north, middle.longitude}), std::nullopt);
    EXPECT_EQ(grid.FragmentAt({middle.latitude, middle.longitude - 2 * east}), std::nullopt);
}

TEST(TreasureGrid, EachPieceIsAPictureOfTheStreetsThatFitsTheWireAndOnlyOneHoldsTheCross) {
    const TileSource tiles(7);
    const TreasureGrid grid{middle, 110};
    // The offsets are roughly 22 m north and 21 m west. Half a cell is 55 m, so the treasure lies
    // in the centre cell but not at its exact middle.
    const maps::Coordinates treasure{middle.latitude + 0.0002, middle.longitude - 0.0003};
    int crosses = 0;
    for (int fragment = 0; fragment < 9; ++fragment) {
        const std::string svg = DrawFragment(tiles, grid, fragment, treasure, 300);
        // 65,535 is the largest length that 16 bits can hold, and the piece has to stay below it
        // to be sent.
        EXPECT_LT(svg.size(), 65'535u) << fragment;
        EXPECT_THAT(svg, HasSubstr("stroke=\"#FFF6E0\"")) << "streets in " << fragment;
        crosses += svg.find("#C0392B") != std::string::npos;
        const std::vector<uint8_t> bytes(svg.begin(), svg.end());
        // Decoding with the engine's own reader shows that the text is a drawable picture and not
        // merely text with the right colours in it.
        const std::optional<engine::Picture> picture = engine::Picture::Decode(bytes);
        ASSERT_TRUE(picture) << fragment;
        EXPECT_EQ(picture->Size(), engine::Vec2i(300));
    }
    EXPECT_EQ(crosses, 1);
    // The count says that one piece has the cross but not which one. Here it is tied to the cell
    // that FragmentAt gives for the treasure.
    EXPECT_THAT(DrawFragment(tiles, grid, *grid.FragmentAt(treasure), treasure, 300), HasSubstr("#C0392B"));
}

// Finishing the tasks does not open the next stage; taking the rewards does. The test finishes all
// four tasks, takes three rewards, finds the list still at four, and takes the last.
TEST_F(SandboxQuests, TheNextStageOpensOnceEveryRewardOfTheFirstIsTaken) {
    Run([](Call& call) {
        const Ptr<FTutorQuestUpdate> first = BuildTutorial(call);
        EXPECT_THAT(Names(*first), ElementsAre("OPEN_TASKS", "FIRST_STOP", "FIRST_CATCH", "FIRST_SPECIES"));
        EXPECT_TRUE(first->tutorQuests.front()->rewardConfig);

        CountForTutorial(call, "catch");
        CountForTutorial(call, "catchNew");
        const Ptr<FTutorQuestUpdate> caught = BuildTutorial(call);
        // Positions are safe to use here because no reward has been taken yet, so the tasks still
        // stand in the table's order.
        EXPECT_TRUE(caught->tutorQuests[2]->IsCompleted());
        EXPECT_TRUE(caught->tutorQuests[3]->IsCompleted());
        EXPECT_FALSE(caught->tutorQuests[1]->IsCompleted());

        CountForTutorial(call, "dialog:TutorQuests");
        CountForTutorial(call, "spin");
        for (const char* name : {"OPEN_TASKS", "FIRST_STOP", "FIRST_CATCH"})
            AcknowledgeTutorReward(call, name);
        EXPECT_EQ(BuildTutorial(call)->tutorQuests.size(), 4u) << "one reward is still to take";
        AcknowledgeTutorReward(call, "FIRST_SPECIES");
        EXPECT_THAT(Names(*BuildTutorial(call)), Contains("FIVE_CATCHES"));
    });
}

TEST_F(SandboxQuests, TheTasksStillToDoOrToRewardComeBeforeThoseRewardedEachInTheTablesOrder) {
    // The events are counted first, then the rewards are taken, and order is the whole list
    // expected afterwards.
    struct Case {
        std::vector<std::string> events, rewarded, order;
    };
    const std::vector<Case> cases{
        {{}, {}, {"OPEN_TASKS", "FIRST_STOP", "FIRST_CATCH", "FIRST_SPECIES"}},
        // A task done but not yet rewarded stays among those to do, below one to do that the table gives first.
        {{"catch", "catchNew"}, {"FIRST_CATCH"}, {"OPEN_TASKS", "FIRST_STOP", "FIRST_SPECIES", "FIRST_CATCH"}},
        {{"dialog:TutorQuests", "spin", "catch"},
         {"OPEN_TASKS", "FIRST_CATCH"},
         {"FIRST_STOP", "FIRST_SPECIES", "OPEN_TASKS", "FIRST_CATCH"}},
        {{"dialog:TutorQuests", "spin", "catch", "catchNew", "spin"},
         {"OPEN_TASKS", "FIRST_STOP", "FIRST_CATCH", "FIRST_SPECIES"},
         {"FIVE_CATCHES", "FIVE_STOPS", "THREE_SPECIES", "OPEN_TASKS", "FIRST_STOP", "FIRST_CATCH", "FIRST_SPECIES"}},
    };
    for (const Case& test : cases) {
        Run([&](Call& call) {
            // All cases share one game and one player, so the tutorial is reset. Otherwise rewards
            // taken in one case would already be at the bottom of the list in the next.
            call.Own<Tutorial>() = Tutorial();
            for (const std::string& event : test.events)
                CountForTutorial(call, event);
            // Rewards must follow the events, because acknowledging an unfinished task throws a
            // Refusal.
            for (const std::string& name : test.rewarded)
                AcknowledgeTutorReward(call, name);
            EXPECT_THAT(Names(*BuildTutorial(call)), ElementsAreArray(test.order))
                << "after " << test.events.size() << " events";
        });
    }
}

TEST_F(SandboxQuests, AKindFirstOwnedByAnEvolutionCountsAsANewSpecies) {
    Run([](Call& call) {
        // A creature that was given, not caught, counts for nothing; its evolution is a kind the player never had.
        const std::string id = Keep(call, MakeCreature(CreatureType::MONSTER_FIRE_1, 10, call.random)).id;
        const Ptr<FUserCreature> described = Describe(call, call.Own<Storage>().Find(id));
        // The next line dereferences begin(), which must not happen on an empty collection.
        ASSERT_FALSE(described->possibleEvolutions.empty());
        const auto [toType, price] = *described->possibleEvolutions.begin();
        // The player gets exactly the price in the creature's own kind of candy, so the evolution
        // can be paid for and does not fail for lack of it.
        Give(call, {.candies = {{described->candyType, price}}});
        EXPECT_FALSE(BuildTutorial(call)->tutorQuests[3]->IsCompleted());

        // The evolution goes through the service by name, with its arguments as an object array,
        // the way a call arrives. The counting must therefore come from the feature itself, not
        // from a CountForTutorial in the test.
        const WireValue arguments(WireCollection{ClassId::ObjectArray, {WireValue(id), WireValue(toType)}});
        call.game.features.Invoke(call, "UserCreatureService", "evolveCreature", arguments);
        // The name is checked first, so that the completion read from position 3 is sure to belong
        // to the right task.
        EXPECT_EQ(BuildTutorial(call)->tutorQuests[3]->name, "FIRST_SPECIES");
        EXPECT_TRUE(BuildTutorial(call)->tutorQuests[3]->IsCompleted());
    });
}

TEST_F(SandboxQuests, ARewardIsGivenOnceAndOnlyForAFinishedTask) {
    Run([](Call& call) {
        BuildTutorial(call);
        EXPECT_THROW(AcknowledgeTutorReward(call, "FIRST_SPECIES"), Refusal) << "not finished";
        EXPECT_THROW(AcknowledgeTutorReward(call, "NO_SUCH_TASK"), Refusal);
        CountForTutorial(call, "catchNew");
        const int before = call.Own<Player>().goods.coins;
        AcknowledgeTutorReward(call, "FIRST_SPECIES");
        // Taking the reward again is neither refused nor paid: with 100 coins before, both calls
        // together leave 120, not 140. A repeated request therefore does no harm.
        AcknowledgeTutorReward(call, "FIRST_SPECIES");
        EXPECT_EQ(call.Own<Player>().goods.coins, before + 20);
    });
}

} // namespace
} // namespace sandbox
