#include "engine/net/Http.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleInput.h"
#include "game/battle/BattleResult.h"
#include "game/battle/Fighters.h"
#include "protocol/messages/FArenaBattleResult.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightCreature.h"
#include "sandbox/Server.h"
#include "shell/creatures/CreatureModel.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

using testing::HasSubstr;

Ptr<FFightCreature> Fighter(std::string id, CreatureType type) {
    auto creature = New<FFightCreature>();
    creature->id = std::move(id);
    creature->name = type;
    creature->hp = creature->totalHp = 500;
    creature->mainSkillSpeed = 1;
    creature->chargedSkillSpeed = 1;
    creature->maxEnergy = 100;
    creature->energySegments = 2;
    creature->dodgeMoveTime = 0.3f;
    return creature;
}

class BattleScreen : public ShellTest {
protected:
    BattleScreen() {
        Options::SetTestHost(server.Url());
        Http::SetLockStep([this] { return server.HeldReplies(); });
        RegisterBattle();
        Prefabs::Init();
        UserProfile::config->timeLimitPerDefender = 60;
        UserProfile::config->maxClientPauseDuration = 30;
        UserProfile::config->defenderBaseAttackBeforeChargedMax = 2;
    }

    /// A fire creature that ships with the client against a water one that comes in a bundle.
    BattleController& Start() {
        auto encounter = New<FEncounterUpdate>();
        encounter->attacker = Fighter("mine", CreatureType::MONSTER_FIRE_1);
        encounter->defender = Fighter("wild", CreatureType::MONSTER_WATER_4);
        auto& battle = Prefabs::screens[ClientScreen::BATTLE].Instantiate().Get<BattleController>();
        battle.StartRoutine(battle.StartEncounter(encounter));
        return battle;
    }

    sandbox::Server server{{.clock = clock}};
};

TEST_F(BattleScreen, AModelThatCannotLoadFightsAsItsStandIn) {
    server.Command("fail always bundle status 404");
    BattleController& battle = Start();
    RunSeconds(5);
    EXPECT_FALSE(battle.GetBattle()->Started); // still waiting for the model
    RunSeconds(6 + 4.5);
    ASSERT_TRUE(battle.GetBattle()->Started);
    const auto defender = battle.defenderInputController->defender.lock();
    ASSERT_TRUE(defender);
    EXPECT_TRUE(defender->GetCreatureObject()->TryGet<CreatureHolderMarker>());
    EXPECT_EQ(defender->GetFighter()->id, "wild");
    EXPECT_EQ(battle.PauseDepth(), 0);
    EXPECT_THAT(log.TakeFaults(), testing::Each(HasSubstr("HTTP status 404"))); // the downloads, not the battle
}

TEST_F(BattleScreen, AQuestionAnsweredNoDuringTheCountdownLeavesLaterPausesWorking) {
    BattleController& battle = Start();
    RunSeconds(1.5);
    ASSERT_FALSE(battle.GetBattle()->Started);
    EXPECT_EQ(battle.PauseDepth(), 1); // the countdown's own
    battle.Leave();
    RunFrames(2);
    Tap(Shown("No"));
    RunSeconds(5);
    ASSERT_TRUE(battle.GetBattle()->Started);
    EXPECT_EQ(battle.PauseDepth(), 0);
    battle.Leave();
    RunFrames(2);
    EXPECT_EQ(battle.PauseDepth(), 1);
    Tap(Shown("No"));
    RunFrames(2);
    EXPECT_EQ(battle.PauseDepth(), 1); // counting down again
    RunSeconds(4.5);
    EXPECT_EQ(battle.PauseDepth(), 0);
}

TEST_F(BattleScreen, AnArenaResultOpensWhateverItsLevelAndTheTableOfLevels) {
    auto& battle = Prefabs::screens[ClientScreen::BATTLE].Instantiate().Get<BattleController>();
    for (const std::vector<int>& thresholds : {std::vector<int>{}, {0, 0}, {1000, 2000}}) {
        UserProfile::config->arenaLevelsThreshold = thresholds;
        auto result = New<FArenaBattleResult>();
        result->victory = true;
        result->level = 9; // beyond the table
        result->currentPrestige = 50;
        result->prestigeChange = 400;
        battle.BattleResultController->ShowArena(result);
        RunSeconds(6);
        EXPECT_TRUE(Shown("BattleResult").IsActive());
        EXPECT_TRUE(Shown("PrestigeCircle").IsActive());
        battle.BattleResultController->Close();
    }
}

} // namespace
} // namespace KorvelithGo
