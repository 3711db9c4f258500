/*
 * Tests what the sandbox server offers a player unasked, and the shortcuts of its developer panel.
 * Each test talks to a real server over HTTP through a signed-in client and uses developer calls
 * to bring about levels, notices or creatures. Rating requests and notices travel inside the reply
 * to another call, so the helpers make such a call and search its reply. Time moves only when the
 * test advances the manual clock.
 */
#include "protocol/Methods.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FEncounterDetails.h"
#include "protocol/messages/FIngameNotifications.h"
#include "protocol/messages/FNotification.h"
#include "protocol/messages/FRateUsUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "sandbox/Server.h"
#include "tests/service/sandbox/SandboxClient.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using namespace testing;
namespace Dev = Methods::DevModeService;
namespace Player = Methods::PlayerService;

class SandboxPrompts : public Test {
protected:
    SandboxPrompts() { client.SignIn(); }
    // Runs before the members are destroyed, so the server is still there to be asked. A fault
    // recorded during a test fails it even if the replies looked right.
    ~SandboxPrompts() override { EXPECT_THAT(server.TakeFaults(), IsEmpty()); }

    /// Whether the reply that a level brings asks to rate the game.
    bool LevelUpAsks(int levels) { return client.Ask(Dev::LevelUp, levels)->FindFirst<FRateUsUpdate>() != nullptr; }

    // One point of experience is a small change whose reply can carry waiting notices. The result
    // is null when none is due.
    Ptr<FIngameNotifications> NoticesOfAnUpdate() {
        return client.Ask(Dev::AddExp, 1)->FindFirst<FIngameNotifications>();
    }

    // The order of the members matters: the server needs the folder and the clock, and the client
    // needs the server's port. On destruction the server goes before its folder.
    support::ScratchFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    Server server{{.dataFolder = folder.path, .clock = clock, .developer = true}};
    SandboxClient client{server.Port()};
};

// A new player starts at level 1, so the steps lead to 5, 6, 7, 20 and 30. CLOSE lets the question
// come again at a later level, while DISLIKE counts as an answer and ends it.
TEST_F(SandboxPrompts, TheRatingIsAskedForAtSomeLevelsUntilThePlayerHasAnswered) {
    EXPECT_FALSE(LevelUpAsks(4)); // level 5
    EXPECT_TRUE(LevelUpAsks(1));  // level 6
    EXPECT_FALSE(LevelUpAsks(1));
    client.Ask(Player::RateUsShown, RateUsResult::CLOSE);
    EXPECT_TRUE(LevelUpAsks(13)); // level 20: a closed prompt comes again
    client.Ask(Player::RateUsShown, RateUsResult::DISLIKE);
    EXPECT_FALSE(LevelUpAsks(10)); // level 30
}

TEST_F(SandboxPrompts, ANoticeComesWhenItIsDueAndIsAcknowledgedOnce) {
    // The delay is in milliseconds, whereas the clock advances in seconds, so the notice falls due
    // exactly at Advance(1).
    client.Ask(Dev::SendPushNotification, 1000);
    EXPECT_EQ(NoticesOfAnUpdate(), nullptr);
    clock->Advance(1);
    const Ptr<FIngameNotifications> notices = NoticesOfAnUpdate();
    ASSERT_NE(notices, nullptr);
    ASSERT_EQ(notices->notifications.size(), 1u);
    // A notice is delivered with one update only, even though it has not been acknowledged yet.
    EXPECT_EQ(NoticesOfAnUpdate(), nullptr);
    const std::string type = notices->notifications[0]->type;
    EXPECT_EQ(client.Try(Player::AcknowledgeNotification, {WireValue(type)}).Summary(), "ok");
    // The first acknowledgement used the notice up, so the same type is now refused. A negative
    // delay is refused in the same way.
    EXPECT_EQ(client.Try(Player::AcknowledgeNotification, {WireValue(type)}).Summary(), "BAD_REQUEST");
    EXPECT_EQ(client.Try(Dev::SendPushNotification, {WireValue(int64_t(-1))}).Summary(), "BAD_REQUEST");
}

TEST_F(SandboxPrompts, AnEncounterIsFoughtOnlyByCreaturesThatAreAliveAndFree) {
    for (int i = 0; i < 3; ++i)
        client.Ask(Dev::AddRandomCreature);
    // The encounter must exist before its details are asked for, since the id from those details
    // is what the calls below pass on.
    server.Command("encounter MONSTER_FIRE_1");
    const std::string id = client.Ask(Methods::EncounterService::GetEncounterDetails)->id;
    const size_t all = client.Ask(Methods::EncounterService::GetCreaturesForEncounter, id)->userCreatures.size();
    ASSERT_EQ(all, 3u);
    // The damage is far more than a creature's health, so one of the three is out of the fight.
    // The reply tells which one was hit, and its id must be missing from the two that remain.
    const Ptr<FUserCreature> wounded = client.Ask(Dev::DamageCreature, "", 1'000'000);
    const auto fit = client.Ask(Methods::EncounterService::GetCreaturesForEncounter, id)->userCreatures;
    EXPECT_EQ(fit.size(), all - 1);
    EXPECT_TRUE(std::ranges::none_of(fit, [&](const auto& creature) { return creature->id == wounded->id; }));
    // An id other than that of the current encounter gets a refusal of its own, not an empty list.
    EXPECT_EQ(client.Try(Methods::EncounterService::GetCreaturesForEncounter, {WireValue("other")}).Summary(),
              "NO_ENCOUNTER");
}

TEST_F(SandboxPrompts, EveryShortcutOfTheDeveloperPanelIsAnsweredAndGivesWhatItSays) {
    client.Ask(Dev::AddRandomCreature);
    // Taken before the shortcuts run, so that the last check proves that AddRecipes had an effect
    // and did not merely answer "ok".
    EXPECT_THAT(client.Ask(Methods::PlayerService::GetAvaUpdate)->recipeLevels, IsEmpty());
    // The calls run in this order on one account, and the order matters. AddRandomCreature still
    // succeeds here, but once the table is done the storage is full and the same call is refused.
    const std::vector<std::pair<MethodInfo, std::vector<WireValue>>> shortcuts{
        {Dev::AddRunes, {}},
        {Dev::AddFood, {}},
        {Dev::AddLure, {}},
        {Dev::AddRecipes, {}},
        {Dev::AddCandies, {WireValue(1000)}},
        {Dev::AddBuffWithDuration, {WireValue("CRIMSON_VISION"), WireValue(0), WireValue(int64_t(600'000))}},
        {Dev::AddRandomEgg, {WireValue(ItemType::EGG_KM_5)}},
        {Dev::AddRandomCreature, {}},
        {Dev::AddExistingCreatures, {}},
        {Dev::DamageCreature, {WireValue(""), WireValue(10)}},
        {Dev::ChangeDailyQuest, {}},
        {Dev::OpenMapFragment, {}},
        {Dev::WeeklyQuestDig, {}},
        {Dev::SendPushNotification, {WireValue(int64_t(1000))}},
    };
    for (const auto& [method, arguments] : shortcuts)
        EXPECT_EQ(client.Try(method, arguments).Summary(), "ok") << method.name;
    EXPECT_EQ(client.Try(Dev::AddRandomCreature).Summary(), "STORAGE_IS_FULL");
    // A lure is a valid item type but no egg, so the value is decoded and then refused.
    EXPECT_EQ(client.Try(Dev::AddRandomEgg, {WireValue(ItemType::LURE)}).Summary(), "BAD_REQUEST");
    EXPECT_EQ(client.Try(Dev::WeeklyQuestDig).Summary(), "BAD_REQUEST"); // the week's treasure is found
    EXPECT_THAT(client.Ask(Methods::PlayerService::GetAvaUpdate)->recipeLevels, Not(IsEmpty()));
}

} // namespace
} // namespace sandbox
