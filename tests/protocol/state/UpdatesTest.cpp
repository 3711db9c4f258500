/*
 * Checks how server messages change the client's state and who hears of it. A message is applied
 * either whole, as an update with a list of items, or by calling Handle on one record. Registered
 * handlers then run in steps around storing the state, and events announce the result. Handlers,
 * profile, clock, settings and the tile cache are shared by the process, so the fixture registers
 * and clears them around a case, and the notes it collects show the order in which things ran.
 * Other cases ask the stored records questions that depend on time or health.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "map/TileCache.h"
#include "protocol/Hex.h"
#include "protocol/SerializerContext.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "protocol/messages/FUserCreature.h"
#include "state/ClientSettings.h"
#include "state/EventBus.h"
#include "state/SessionReset.h"
#include "state/StateUpdates.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScratchFolder.h"
#include "util/Prelude.h"
#include "util/TimeHelper.h"

#include <filesystem>

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Updates : public support::SceneTest, public Tracked {
protected:
    Updates() { RegisterStateUpdates(); }
    // Handlers and profile are static and outlive the fixture. Without this a later case would
    // meet handlers bound to an object that is gone, and a player it did not set.
    ~Updates() override {
        UpdateHandlers::Clear();
        UserProfile::Clear();
    }

    auto Note(std::string what) {
        return Bind(this, [this, what] { _notes.push_back(what); });
    }
    // The level is read when the handler runs, not when it is registered, so a note tells whether
    // the new player state was already stored at that moment.
    auto NoteLevel(std::string what) {
        return Bind(this,
                    [this, what] { _notes.push_back(fmt::format("{} {}", what, UserProfile::avaUpdate->level)); });
    }
    // Hands the notes over and leaves the list empty, so the next check sees just what came after.
    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

    static Ptr<FAvaUpdate> Player(int level) {
        auto player = New<FAvaUpdate>();
        player->level = level;
        return player;
    }

    // Wraps the items in one message and handles it as an arrival from the server. The default
    // time of 0 leaves the server clock as it was.
    static void Apply(std::vector<Ptr<FBaseItemUpdate>> items, std::int64_t serverTime = 0) {
        auto update = New<FUpdate>();
        update->items = std::move(items);
        update->serverTime = serverTime;
        update->OnServerUpdate();
    }

private:
    std::vector<std::string> _notes;
};

TEST_F(Updates, ApplyTheFirstPlayerStateBeforeAllElse) {
    UpdateHandlers::Add<FLoot>(NoteLevel("loot"));
    UpdateHandlers::Add<FBuilding>(NoteLevel("building"));
    UpdateHandlers::Add<FUpdate>(Note("done"), UpdateStep::After);
    // The loot stands before the player in the list and still sees level 3, as the first player
    // state is taken ahead of the rest. The null entry is skipped, and the second player state is
    // not applied, so the level stays 3.
    Apply({New<FLoot>(), Player(3), nullptr, New<FBuilding>(), Player(4)}, 5000);
    EXPECT_THAT(TakeNotes(), ElementsAre("loot 3", "building 3", "done"));
    EXPECT_EQ(UserProfile::avaUpdate->level, 3);

    // A time of 0 means that the message carries none; the clock keeps the 5000 of the message
    // before.
    Apply({}, 0);
    EXPECT_EQ(TimeHelper::CurrentServerTime(), 5000);
}

TEST_F(Updates, EndAtAFailingHandlerButNotAtAMissingOne) {
    UpdateHandlers::Add<FBuilding>(Note("building"));
    Apply({New<FLoot>(), New<FFightUpdate>(), New<FBuilding>()});
    // An item without a handler is logged by name and passed over, so the building after it is
    // still handled.
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("FLoot")));
    EXPECT_THAT(TakeNotes(), ElementsAre("building"));

    UpdateHandlers::Add<FLoot>([] { throw std::runtime_error("broken"); });
    // An exception from a handler leaves the update at once, and the building behind the loot is
    // not reached.
    EXPECT_THROW(Apply({New<FLoot>(), New<FBuilding>()}), std::runtime_error);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Updates, PlayerStateRunsFeatureStepsAroundStoringAndAnnouncing) {
    RegisterStateUpdates(); // a second time, which must double nothing
    // Added in the reverse of the order they should run in, so the expected order can come only
    // from the steps and not from the registration.
    UpdateHandlers::Add<FAvaUpdate>(NoteLevel("after"), UpdateStep::After);
    UpdateHandlers::Add<FAvaUpdate>(NoteLevel("stored"), UpdateStep::Stored);
    UpdateHandlers::Add<FAvaUpdate>(NoteLevel("before"), UpdateStep::Before);
    EventBus::REWARD_UPDATE.Subscribe(Note("reward"));
    EventBus::SUPERVISION_CHANGED.Subscribe(Note("vision"));
    EventBus::AVATAR_UPDATE.Subscribe(Note("avatar"));

    const auto player = Player(2);
    player->superVisionCenter = New<GeoCoords>(10, 20);
    player->rewardedVideoUpdate = New<FRewardedVideoUpdate>();
    player->Handle();
    // Before storing, the profile still holds the fresh player of level 0; from the stored step on
    // it holds level 2. The events come between the stored and the after step.
    EXPECT_THAT(TakeNotes(), ElementsAre("before 0", "stored 2", "avatar", "vision", "reward", "after 2"));

    // This state has no centre while the one before had, and losing it counts as a change too. The
    // next state has none either, so \"vision\" is not announced again. The reward is announced
    // just for a state that brings one.
    Player(2)->Handle();
    EXPECT_THAT(TakeNotes(), ElementsAre("before 2", "stored 2", "avatar", "vision", "after 2"));
    Player(2)->Handle();
    EXPECT_THAT(TakeNotes(), ElementsAre("before 2", "stored 2", "avatar", "after 2"));
}

// Leaving a dungeon is the dungeons' own step before storing, tested with them.
TEST_F(Updates, LevelUpIsShownOnlyAfterALevel) {
    const auto apply = [](int level, std::optional<std::string> dungeon = std::nullopt) {
        const auto player = Player(level);
        player->dungeonId = std::move(dungeon);
        player->Handle();
    };
    // The levels go from 0 to 5, then to 7, stay at 7 and drop to 6: a first state, a rise, a
    // repeat and a fall. None of them may leave a fault in the log.
    apply(5, "cave");
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
    apply(7);
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
    apply(7);
    apply(6);
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
}

TEST_F(Updates, ConfigurationAnnouncesItsPredecessorAndDropsTilesOfAnotherMap) {
    const maps::TileId tile{1, 2, 15};
    const auto apply = [](int mapVersion) {
        auto config = New<FConfig>();
        config->mapVersion = mapVersion;
        config->Handle();
    };
    apply(6);
    // Settings are read again before the same version arrives, so the version 6 it is compared
    // with has to come from storage. If it were lost, the tile would be dropped.
    Settings::Reload();
    maps::TileCache().Store(tile, "bytes");
    apply(6);
    EXPECT_TRUE(maps::TileCache().Read(tile));

    std::pair<int, int> versions;
    EventBus::CONFIG_CHANGED.Subscribe(Bind(this, [&](const Ptr<FConfig>& previous) {
        // During the event the profile already holds the new configuration, and the old one is
        // reachable through the argument alone: 6 from the argument, 7 from the profile.
        versions = {previous->mapVersion, UserProfile::config->mapVersion};
    }));
    apply(7);
    EXPECT_EQ(versions, std::pair(6, 7));
    EXPECT_FALSE(maps::TileCache().Read(tile));
}

// Each data folder keeps its own map version, but all of them share the one tile cache of the machine.
TEST_F(Updates, TilesOfAnotherDataFoldersMapAreNotShown) {
    const maps::TileId tile{1, 2, 15};
    // Plays one start with a data folder: points the files at it, rereads its settings and applies
    // a configuration. Returns the tile found in the cache, or \"downloaded\" after storing one
    // where there was none.
    const auto play = [&](const std::filesystem::path& root, int mapVersion, std::string_view shown) {
        engine::Files::Redirect(root);
        Settings::Reload();
        auto config = New<FConfig>();
        config->mapVersion = mapVersion;
        config->Handle();
        const auto kept = maps::TileCache().Read(tile);
        if (!kept) maps::TileCache().Store(tile, shown);
        return kept.value_or("downloaded");
    };
    const support::ScratchFolder town, aachen;
    std::filesystem::create_directory(town.path / "cache");
    // The link makes both data folders use the same cache directory while their settings stay
    // apart.
    std::filesystem::create_directory_symlink(town.path / "cache", aachen.path / "cache");

    EXPECT_EQ(play(town.path, 6, "town"), "downloaded");
    EXPECT_EQ(play(town.path, 6, "town"), "town");
    EXPECT_EQ(play(aachen.path, 9, "aachen"), "downloaded");
    EXPECT_EQ(play(aachen.path, 9, "aachen"), "aachen");
    // The town's own settings say 6 and version 6 arrives, yet the cached tile was stored under
    // map 9. Comparing with the folder's own version would not notice that, so the cache itself
    // has to tell whose map it holds.
    EXPECT_EQ(play(town.path, 6, "town"), "downloaded") << "the other map's tile is not the town's";
    EXPECT_EQ(play(town.path, 6, "town"), "town");
    EXPECT_EQ(play(aachen.path, 9, "aachen"), "downloaded");
    EXPECT_EQ(Settings::GetInt(FConfig::MAP_VERSION_PREF), 9);
    // The files must point back at the fixture's folder before the two scratch folders go out of
    // scope.
    engine::Files::Redirect(home.path);
    Settings::Reload();
}

TEST_F(Updates, FingerprintIsTheDigestOfTheBytesThatArrived) {
    // A null configuration has a digest of its own instead of failing.
    EXPECT_EQ(ToHex(FConfig::GetMd5HashAsSbyte(nullptr)), "93b885adfe0da089cdf634904fd59f71");

    const auto sent = New<FConfig>();
    sent->potionConfig = New<PotionConfig>();
    // The keys are out of alphabetical order and the two hashes are equal, so sorting or merging
    // entries on the way would change the digest.
    sent->clientTexts = {{"b", "1"}, {"a", "2"}};
    sent->notedHashes = {{1}, {1}};
    const Bytes bytes = SerializerContext::PORTAL.Serialize(sent);
    const auto received = SerializerContext::PORTAL.Deserialize(bytes).As<Ptr<FConfig>>();
    EXPECT_EQ(received->GetMd5Hash(), crypto::Md5(bytes));
    // The same texts in another order give another digest: it follows the object's present
    // content, and order is part of that.
    received->clientTexts = {{"a", "2"}, {"b", "1"}};
    EXPECT_NE(received->GetMd5Hash(), crypto::Md5(bytes));
}

TEST_F(Updates, AccountStoresItsUserAndSetsTheClockWhateverItSays) {
    TimeHelper::OnServerTimeUpdated(5000);
    UserProfile::deviceUserId = "old";
    EventBus::USER_INFO_CHANGED.Subscribe(Note("user"));
    FAccount account;
    account.user = New<FUserInfo>();
    account.Handle();
    EXPECT_EQ(UserProfile::userInfo, account.user);
    EXPECT_FALSE(UserProfile::deviceUserId);
    // The account carries no time, and its 0 is taken over all the same, unlike the 0 of an
    // update, which is ignored.
    EXPECT_EQ(TimeHelper::CurrentServerTime(), 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("user"));
}

TEST_F(Updates, TutorialQuestsAreNewUntilReadOrFinished) {
    const auto update = New<FTutorQuestUpdate>();
    // The pointer shares the quest with the update, so setting its finish time below changes what
    // the second Handle sees.
    const auto quest = update->tutorQuests.emplace_back(New<FTutorQuest>());
    update->Handle();
    EXPECT_TRUE(UserProfile::tutorQuests->HasNewQuest);
    // A new quest alone is not enough for the marker on the capture screen.
    EXPECT_FALSE(update->ShouldShowNewMarkerOnCaptureScreen());
    quest->finishTime = 1;
    update->Handle();
    EXPECT_FALSE(UserProfile::tutorQuests->HasNewQuest);
}

TEST_F(Updates, ResetEmptiesTheAccountAndKeepsWhatBelongsToTheProcess) {
    // Some time passes before the state arrives, so the 0 expected after the reset comes from the
    // reset.
    RunSeconds(1);
    Player(5)->Handle();
    UserProfile::arenaFight = New<FFightUpdate>();
    UserProfile::portalId = "portal";
    const Ptr<FConfig> config = UserProfile::config;
    EventBus::AVATAR_UPDATE.Subscribe(Note("session"));
    EventBus::AVATAR_UPDATE.SubscribeForProcess(Note("process"));
    // Unlike an update handler, a failing reset step is logged and the steps after it still run.
    SessionReset::Add(Bind(this, [] { throw std::runtime_error("broken"); }));
    SessionReset::Add(NoteLevel("emptied"));

    SessionReset::Run();
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(UserProfile::avaUpdateTime, 0);
    EXPECT_FALSE(UserProfile::arenaFight);
    EXPECT_EQ(UserProfile::portalId, "portal");
    EXPECT_EQ(UserProfile::config, config);
    Player(1)->Handle();
    // The step notes level 0, so the player was already emptied when it ran. The later player
    // state reaches the process's subscriber alone, as the session's was removed by the reset.
    EXPECT_THAT(TakeNotes(), ElementsAre("emptied 0", "process"));
}

TEST_F(Updates, NewsAreFreshUntilLookedAtAlsoAfterAReset) {
    UserProfile::avaUpdate->freshNewsDate = 100;
    EXPECT_TRUE(UserProfile::HasFreshNews());
    UserProfile::clientSettings().freshNews.SetValue(100);
    SessionReset::Run();
    // The reset replaced the player state, so the server's date is set again. The date already
    // looked at lives in the client settings and survives, and equal dates mean nothing fresh.
    UserProfile::avaUpdate->freshNewsDate = 100;
    EXPECT_FALSE(UserProfile::HasFreshNews());
}

TEST_F(Updates, BuffsAreJudgedInWholeSecondsSinceTheStateArrived) {
    RunSeconds(3);
    const auto player = Player(1);
    const auto buff = player->buffs.emplace_back(New<FBuff>());
    player->Handle();
    RunSeconds(1.9);
    // Of the 1.9 seconds since arrival one whole second counts, so times are compared with 1000
    // ms. An end at 1500 is still ahead, a start at 1200 is not reached, and an end at exactly
    // 1000 is over.
    for (const auto& [starts, ends, active] : {std::tuple{0, 1500, true}, {1200, 1500, false}, {0, 1000, false}}) {
        buff->timeToActivation = starts;
        buff->timeLeft = ends;
        EXPECT_EQ(player->hasActiveBuff(buff->buffType), active) << starts << " to " << ends;
    }
}

TEST_F(Updates, RangeExtenderCoolsDownOnTheServersClock) {
    const auto player = Player(1);
    player->rangeExtenderCooldownTill = 12'500;
    Apply({}, 10'000);
    // From 10,000 to 12,500 are 2.5 seconds, and the answer is one second more.
    EXPECT_FLOAT_EQ(player->GetRangeExtenderCooldownSecondsLeft(), 3.5f);
    Apply({}, 12'500);
    // At the very millisecond of the end the extender is still blocked; it opens one later.
    EXPECT_FALSE(player->CanUseRangeExtender());
    Apply({}, 12'501);
    EXPECT_TRUE(player->CanUseRangeExtender());
}

TEST_F(Updates, WhatACreatureMayDoFollowsFromItsHealthAndDuties) {
    UserProfile::avaUpdate->buddy = New<FBuddy>();
    UserProfile::avaUpdate->buddy->id = "buddy";
    // Each case changes one property of a creature at full health. Defending allows for a tiny
    // shortfall, 99.995 of 100, and attacking needs at least 0.01. Arena duty forbids all three,
    // library duty nothing. The buddy may only attack, and a group or the permanent flag rules out
    // giving away.
    const std::pair<void (*)(FUserCreature&), const char*> cases[]{
        {[](auto& it) { it.hp = 99.995f; }, "attack defend give"},
        {[](auto& it) { it.hp = 0.01f; }, "attack - give"},
        {[](auto& it) { it.hp = 0.0099f; }, "- - give"},
        {[](auto& it) { it.isArenaDefender = true; }, "- - -"},
        {[](auto& it) { it.isLibraryDefender = true; }, "attack defend give"},
        {[](auto& it) { it.id = "buddy"; }, "attack - -"},
        {[](auto& it) { it.group = 2; }, "attack defend -"},
        {[](auto& it) { it.permanent = true; }, "attack defend -"},
    };
    for (const auto& [change, allowed] : cases) {
        FUserCreature creature;
        creature.hp = creature.totalHp = 100;
        change(creature);
        EXPECT_EQ(fmt::format("{} {} {}", creature.CanAttack() ? "attack" : "-", creature.CanDefend() ? "defend" : "-",
                              creature.CanBeGivenAway() ? "give" : "-"),
                  allowed);
    }
}

TEST_F(Updates, AFailedReadIsLoggedForEachMessageItBroke) {
    try {
        // The data ends inside a building that lies within an update. Faults are logged from the
        // innermost message outwards, two lines for each. If nothing were thrown, the log would
        // stay empty and the check below would fail.
        SerializerContext::PORTAL.Deserialize(FromHex("AE 0001 50"));
    } catch (const WireError& error) {
        error.LogUnreadMessages();
    }
    EXPECT_THAT(log.TakeFaults(), ElementsAre("Cannot read static object: FBuilding", HasSubstr("end of data"),
                                              "Cannot read static object: FUpdate", HasSubstr("end of data")));
}

} // namespace
} // namespace KorvelithGo
