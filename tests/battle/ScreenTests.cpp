/*
 * Runs the battle screen as a whole against a sandbox server, with simulated time, touches and
 * buttons. Start opens an encounter and StartArena a fight between lists of creatures; both launch
 * a routine that loads the models and counts down before the battle is started. Tests therefore
 * run some seconds first and check Started before they act. Others instantiate the screen without
 * a fight, to look at the energy bar or the result panel by themselves.
 */
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleInput.h"
#include "game/battle/BattleResult.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/Fighters.h"
#include "game/catching/ActResultInfoComponent.h"
#include "protocol/messages/FArenaBattleResult.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FEncounterBattleResult.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FWizardBattleResult.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/Server.h"
#include "shell/boot/LoadingIndicator.h"
#include "shell/creatures/CreatureModel.h"
#include "state/LocalizationManager.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

using testing::HasSubstr;

/// What a popup over a creature says.
std::string Said(const ActResultInfoComponent& popup) {
    // The search includes inactive objects, so the words can be read whether or not the popup is
    // on display at that moment.
    return popup.Object().FindInChildren<Text>(Search::IncludeInactive)->GetText();
}

// With 100 energy in two segments, one segment is 50. The 500 health outlasts stray blows during a
// test, and tests that want a quick end lower it themselves.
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

/// A fire creature against a wind creature, the two of a hit popup's tests.
std::pair<Ptr<FFightCreature>, Ptr<FFightCreature>> FireAgainstWind() {
    auto fire = Fighter("a", CreatureType::MONSTER_FIRE_1), wind = Fighter("d", CreatureType::MONSTER_WIND_1);
    fire->type = ElementType::FIRE;
    wind->type = ElementType::WIND;
    return {fire, wind};
}

class BattleScreen : public ShellTest {
protected:
    BattleScreen() {
        Options::SetTestHost(server.Url());
        // The client's requests are kept in step with the simulated clock. The callback tells how
        // many replies the server is still holding back, so a delayed answer is not waited for in
        // real time.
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
        // Which of the two models has to be downloaded matters: the tests that fail or delay
        // bundles affect the defender and leave the attacker alone.
        encounter->defender = Fighter("wild", CreatureType::MONSTER_WATER_4);
        auto& battle = Prefabs::screens[ClientScreen::BATTLE].Instantiate().Get<BattleController>();
        battle.StartRoutine(battle.StartEncounter(encounter));
        return battle;
    }

    BattleController& StartArena(std::vector<Ptr<FFightCreature>> attackers,
                                 std::vector<Ptr<FFightCreature>> defenders) {
        auto fight = New<FFightUpdate>();
        fight->attackers = std::move(attackers);
        fight->defenders = std::move(defenders);
        auto& battle = Prefabs::screens[ClientScreen::BATTLE].Instantiate().Get<BattleController>();
        battle.StartRoutine(
            battle.StartArenaBattle(New<FBuildingRequest>("arena", New<GeoCoords>(), std::nullopt), fight));
        return battle;
    }

    // The server runs on the test's own clock, so a delay of 18 means 18 simulated seconds, passed
    // by RunSeconds. It is a member, so it is already up when the constructor body asks for its
    // address.
    sandbox::Server server{{.clock = clock}};
};

TEST_F(BattleScreen, AModelThatCannotLoadFightsAsItsStandIn) {
    server.Command("fail always bundle status 404");
    BattleController& battle = Start();
    RunSeconds(5);
    EXPECT_FALSE(battle.GetBattle()->Started); // still waiting for the model
    // Together with the 5 s above, 6 s take the test past the wait of about 10 s for a model. The
    // other 4.5 s cover the countdown.
    RunSeconds(6 + 4.5);
    ASSERT_TRUE(battle.GetBattle()->Started);
    const auto defender = battle.defenderInputController->defender.lock();
    ASSERT_TRUE(defender);
    EXPECT_TRUE(defender->GetCreatureObject()->TryGet<CreatureHolderMarker>());
    EXPECT_EQ(defender->GetFighter()->id, "wild");
    EXPECT_EQ(battle.PauseDepth(), 0);
    EXPECT_THAT(log.TakeFaults(), testing::Each(HasSubstr("HTTP status 404"))); // the downloads, not the battle
}

TEST_F(BattleScreen, AModelThatComesAfterTheWaitTakesTheStandInsPlaceAndLeavesTheFightAsItWas) {
    server.Command("delay always bundle 18");
    BattleController& battle = Start();
    // At 14.5 s the wait and the countdown are over, but the model, held back for 18 s, is still
    // missing. The 4 s further down lead to 18.5 s, just after it has come.
    RunSeconds(10 + 4.5);
    ASSERT_TRUE(battle.GetBattle()->Started);
    const auto defender = battle.defenderInputController->defender.lock();
    ASSERT_TRUE(defender);
    ASSERT_TRUE(defender->GetCreatureObject()->TryGet<CreatureHolderMarker>());
    battle.pause(); // nobody attacks while the model is on its way
    // An unusual value serves as a marker: if the late model brought a fresh fighter or controller
    // with it, the 30 would be lost.
    defender->GetFighter()->Energy = 30;
    RunSeconds(4);
    EXPECT_FALSE(defender->GetCreatureObject()->TryGet<CreatureHolderMarker>()) << "the model has come";
    EXPECT_TRUE(defender->GetCreatureObject()->IsActive());
    EXPECT_EQ(battle.defenderInputController->defender.lock(), defender);
    EXPECT_EQ(defender->GetFighter()->Energy, 30);
    // The pause taken above is still the only one, so the exchange of models neither adds a pause
    // nor releases one that is not its own.
    EXPECT_EQ(battle.PauseDepth(), 1);
    battle.resume();
}

// Pauses are counted, and the fight goes on only at depth 0. The question and the countdown both
// pause, so each must give back exactly what it took; one too many or too few would show in the
// later checks as a wrong depth.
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

TEST_F(BattleScreen, ABattleThatEndsWhileLeavingIsAskedDoesNotCountDownAgainOnNo) {
    BattleController& battle = Start();
    RunSeconds(5);
    ASSERT_TRUE(battle.GetBattle()->Started);
    // With the answer held back for 60 s, the battle stays in its finishing state for the rest of
    // the test and no result panel gets in the way.
    server.Command("delay updateEncounterDetails 60");
    battle.Leave();
    RunFrames(2);
    // This is below 0.01, the smallest health that the damage tests still count as alive, and an
    // encounter has no second attacker to step in. One hit therefore ends the battle.
    battle.GetBattle()->GetCurrentAttacker()->hp = 0.005f; // a blow still on its way lands during the question
    battle.OnHitMyCreature(false, true);
    ASSERT_TRUE(battle.GetBattle()->IsFinishing);
    Tap(Shown("No"));
    RunFrames(2);
    EXPECT_FALSE(battle.CountDownText->Object().IsActive());
}

TEST_F(BattleScreen, AFighterChosenAfterTheBattleEndedChangesNothing) {
    auto first = Fighter("first", CreatureType::MONSTER_FIRE_1),
         second = Fighter("second", CreatureType::MONSTER_FIRE_1);
    // One blow is worth 1 × 1 × 1 = 1, twice the 0.5 health given to the only defender below, so a
    // single hit ends the battle.
    first->mainSkillDps = first->specAttackCoef = 1;
    first->type = ElementType::FIRE;
    first->increasedDmgTo = first->decreasedDmgTo = ElementType::EARTH;
    auto wild = Fighter("wild", CreatureType::MONSTER_WATER_4);
    wild->hp = 0.5f;
    BattleController& battle = StartArena({first, second}, {wild});
    RunSeconds(5);
    ASSERT_TRUE(battle.GetBattle()->Started);
    server.Command("delay updateBattleDetails 60");
    // The panel is opened while the fight is still on. The order matters: the battle has to end
    // between opening the panel and choosing from it.
    battle.ChangeAttacker();
    RunFrames(2);
    battle.OnHitEnemyCreature(false, true); // a blow on its way lands while the panel is open
    ASSERT_TRUE(battle.GetBattle()->IsFinishing);
    Tap(Shown("Attacker_second"));
    RunFrames(2);
    EXPECT_FALSE(battle.AttackersPanel->IsActive());
    EXPECT_FALSE(battle.CountDownText->Object().IsActive());
    // The late choice closes the panel but must neither swap the fighter nor start another
    // countdown, since the report for the first one is already on its way.
    EXPECT_EQ(battle.GetBattle()->GetCurrentAttacker(), first);
}

TEST_F(BattleScreen, AHoldFillsTheRingAndCastsTheChargedAttackWhileTheFingerIsDown) {
    BattleController& battle = Start();
    RunSeconds(5); // the models and the countdown
    ASSERT_TRUE(battle.GetBattle()->Started);
    FFightCreature& mine = *battle.GetBattle()->GetCurrentAttacker();
    mine.Energy = 60;                     // more than one of its two segments
    // At 60 frames a second this is 59.4 frames, so the hold is completed between two frames and
    // the ring has to end at exactly 1 instead of stopping short or running over.
    mine.holdTimeForChargedSkill = 0.99f; // not a whole number of frames
    const Vec2 point{540, 1400};
    Touch(point, true);
    RunSeconds(0.5);
    EXPECT_TRUE(Shown("ChargeRing").IsActive());
    EXPECT_FLOAT_EQ(mine.Energy, 60);
    // The loop ends on the frame in which a segment of 50 is paid, 60 - 50 = 10. The limit of 60
    // frames keeps the test from hanging if the cast never comes; the check after it then fails.
    for (int frame = 0; frame < 60 && mine.Energy > 10; ++frame)
        RunFrames(1);
    EXPECT_FLOAT_EQ(mine.Energy, 10); // cast with the finger still down
    RunFrames(1);
    EXPECT_FLOAT_EQ(battle.chargeBar->filler->FillAmount(), 1); // the ring closes as it casts
    RunSeconds(0.2);
    Touch(point, false);
    RunSeconds(0.3);
    EXPECT_EQ(scene.Find("ChargeRing"), nullptr); // gone by itself once the updates stop
}

TEST_F(BattleScreen, AFullSegmentOfTheEnergyBarGlowsAndTheBarFillsFromTheLastMade) {
    auto& battle = Prefabs::screens[ClientScreen::BATTLE].Instantiate().Get<BattleController>();
    EnergyBar& bar = *battle.attackerUi->energyBar;
    bar.Init(3);
    // 2.5 with 1 per segment fills two segments and half of a third. The children are listed in
    // the opposite order to the filling, so the half-full one comes first, and it does not glow
    // because only full segments do.
    bar.UpdateEnergyBar(2.5f, 1);
    RunFrames(1);
    std::vector<float> fills;
    std::vector<bool> glowing;
    for (GameObject& segment : bar.Segments->Children()) {
        fills.push_back(segment.Find("Fill", Search::IncludeInactive)->Get<Box>().FillAmount());
        glowing.push_back(segment.Find("Glow", Search::IncludeInactive)->IsActiveSelf());
    }
    EXPECT_EQ(fills, (std::vector<float>{0.5f, 1, 1}));
    EXPECT_EQ(glowing, (std::vector<bool>{false, true, true}));
    bar.Init(0);
    RunFrames(1);
    EXPECT_TRUE(bar._energySegments.empty());
}

TEST_F(BattleScreen, TheHitPopupShowsTheFactorThatTheDamageUsed) {
    const auto [fire, wind] = FireAgainstWind();
    fire->increasedDmgTo = ElementType::WIND;
    fire->rightElementAttackCoef = 1.4f;
    // This value is a decoy. The popup has to use the attacker's factor and show 40%; reading the
    // defender's own would give 10%.
    wind->rightElementAttackCoef = 1.1f;
    wind->resistFor = ElementType::FIRE;
    wind->resistCoef = 0.875f; // 12.5 % off, which rounds to the even 12
    const std::string text = HitPopupText(*fire, *wind);
    EXPECT_THAT(text, HasSubstr("40%"));
    EXPECT_THAT(text, HasSubstr("12%"));
    // Wind against wind matches none of the elements set above, so there is nothing to say and the
    // text is empty.
    EXPECT_TRUE(HitPopupText(*wind, *wind).empty());
}

TEST_F(BattleScreen, AResistanceAloneIsShownWithoutABlankLineAboveIt) {
    const auto [fire, wind] = FireAgainstWind();
    wind->resistFor = ElementType::FIRE;
    // In float, 1 - 0.98 comes out slightly below 0.02, so the percentage has to be rounded;
    // cutting it off would show 1% instead of 2%.
    wind->resistCoef = 0.98f;
    EXPECT_EQ(HitPopupText(*fire, *wind), "Resists Fire: -2%");
    fire->increasedDmgTo = ElementType::WIND;
    fire->rightElementAttackCoef = 1.4f;
    // The line break belongs between the two parts and appears only when both are there.
    EXPECT_EQ(HitPopupText(*fire, *wind), "Strong Fire hit: +40%\nResists Fire: -2%");
}

TEST_F(BattleScreen, TheHitPopupOfAKillingBlowSpeaksOfTheDefenderThatFell) {
    auto fire = Fighter("mine", CreatureType::MONSTER_FIRE_1);
    fire->type = ElementType::FIRE;
    fire->mainSkillDps = 10;
    fire->specAttackCoef = 1;
    fire->increasedDmgTo = ElementType::WIND;
    fire->rightElementAttackCoef = 1.4f;
    fire->decreasedDmgTo = ElementType::WATER;
    fire->wrongElementAttackCoef = 0.7f;
    auto wind = Fighter("first", CreatureType::MONSTER_WIND_1),
         water = Fighter("second", CreatureType::MONSTER_WATER_4);
    wind->type = ElementType::WIND;
    // The blow of 10 × 1 × 1.4 = 14 far exceeds this, so the first defender falls at once and the
    // second steps in within the same call.
    wind->hp = 1;
    water->type = ElementType::WATER;
    BattleController& battle = StartArena({fire}, {wind, water});
    RunSeconds(5);
    ASSERT_TRUE(battle.GetBattle()->Started);
    battle.OnHitEnemyCreature(false, true);
    ASSERT_EQ(battle.GetBattle()->GetCurrentDefender(), water); // the next one is already up
    // Had the popup been worked out after the change of defender, it would describe the water
    // creature and its factor of 0.7 instead of the 40% that was really dealt.
    EXPECT_THAT(Said(*battle.actionInfoDefender), HasSubstr("40%"));
}

TEST_F(BattleScreen, TheChargedDodgeIsUpperCasedByTheLocale) {
    BattleController& battle = Start();
    RunSeconds(5);
    ASSERT_TRUE(battle.GetBattle()->Started);
    // French and Ukrainian are here because an upper-casing that knows only ASCII would leave é
    // and the Cyrillic letters small.
    for (const auto& [language, plain, charged] : {std::tuple(Language::German, "Ausgewichen", "AUSGEWICHEN"),
                                                   {Language::French, "Esquivé", "ESQUIVÉ"},
                                                   {Language::Ukrainian, "Ухилення!", "УХИЛЕННЯ!"}}) {
        LocalizationManager::SetLanguage(language);
        // The second argument being false makes the hit a dodged one. The first tells a charged
        // hit, which gets the upper-case form of the same word.
        battle.OnHitMyCreature(false, false);
        EXPECT_EQ(Said(*battle.actionInfoAttacker), plain);
        battle.OnHitMyCreature(true, false);
        EXPECT_EQ(Said(*battle.actionInfoAttacker), charged);
    }
    // The language is global state, so it is put back for the tests that run afterwards.
    LocalizationManager::SetLanguage(Language::English);
}

TEST_F(BattleScreen, AnArenaResultOpensWhateverItsLevelAndTheTableOfLevels) {
    auto& battle = Prefabs::screens[ClientScreen::BATTLE].Instantiate().Get<BattleController>();
    // The tables are empty, made of zeros, or too short for level 9. None of them gives a usable
    // threshold for the level, and the panel must still open and stay open while its animation
    // runs.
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

TEST_F(BattleScreen, ThePrestigeCircleCountsOneLevelForEachBoundaryItCrosses) {
    auto& battle = Prefabs::screens[ClientScreen::BATTLE].Instantiate().Get<BattleController>();
    UserProfile::config->arenaLevelsThreshold = {100, 100, 200, 300};
    struct Case {
        int prestige, level, change;
        std::vector<std::string> levels;
        std::string sum;
    };
    const Case cases[] = {
        {50, 2, -180, {"3", "2"}, "-180"}, // down from 30 of level 3
        {50, 2, 80, {"1", "2"}, "+80"},    // up from 70 of level 1
        {50, 3, 330, {"1", "2", "3"}, "+330"},
    };
    for (const Case& c : cases) {
        auto result = New<FArenaBattleResult>();
        result->level = c.level;
        result->currentPrestige = c.prestige;
        result->prestigeChange = c.change;
        battle.BattleResultController->ShowArena(result);
        // Both references stay bound to the live objects, so every reading in the loop shows the
        // animation's current state.
        const Text& shown = *battle.BattleResultController->prestigeAnimator->arenaLevel;
        const Transform& frame = battle.BattleResultController->prestigeAnimator->outerMask->Object().Pose();
        std::vector<std::string> levels;
        for (int step = 0; step < 60 * 8; ++step) {
            // The text is read before the frame runs, so the starting level is recorded too. Only
            // changes are added, which turns 480 frames into the order of levels passed; a skipped
            // or repeated level would make the list differ.
            if (levels.empty() || levels.back() != shown.GetText()) levels.push_back(shown.GetText());
            RunFrames(1);
            if (step == 60) EXPECT_FLOAT_EQ(frame.LocalScale().x, 1) << "the frame shrinks only at the end";
        }
        // After 8 s the animation is over and the frame has reached its smaller final size.
        EXPECT_FLOAT_EQ(frame.LocalScale().x, 610.0f / 646);
        EXPECT_EQ(levels, c.levels) << c.change;
        EXPECT_EQ(battle.BattleResultController->prestigeAnimator->prestigeLValue->GetText(), c.sum);
        battle.BattleResultController->Close();
    }
}

TEST_F(BattleScreen, ADuelResultShowsThePlayersCreaturesWithTheirHealthAndTheCandies) {
    auto& battle = Prefabs::screens[ClientScreen::BATTLE].Instantiate().Get<BattleController>();
    ArenaBattleResultController& panel = *battle.BattleResultController;
    auto result = New<FWizardBattleResult>();
    result->victory = true;
    result->rewardPercent = 0.125f;
    // The lists for types, ancients and health run in parallel: the same index in each describes
    // the same creature.
    result->attackerTypes = {CreatureType::MONSTER_FIRE_1, CreatureType::MONSTER_WATER_1};
    result->attackerAncients = {false, true};
    result->attackerHps = {0.75f, 0};
    result->candies = {CreatureType::MONSTER_FIRE_1};
    panel.ShowWizard(result);
    RunFrames(2);
    std::vector<float> fills;
    for (GameObject& item : panel.wizardCreatures->Children())
        fills.push_back(item.Get<WizardBattleResultCreatureItem>().hpFiller->FillAmount());
    // The second creature has no health left but still gets its item, with an empty bar.
    EXPECT_EQ(fills, (std::vector<float>{0.75f, 0}));
    EXPECT_EQ(panel.candiesList->Children().size(), 1);
    EXPECT_TRUE(panel.WizardResult->IsActive());
    EXPECT_FALSE(panel.EncounterResultBg->Object().IsActive()); // no wild creature's circle
    // 12.5% is shown as 12%, rounded to the even neighbour as in the hit popup.
    EXPECT_THAT(panel.EncounterName->GetText(), HasSubstr("12%"));
    panel.Close();

    auto encounter = New<FEncounterBattleResult>();
    encounter->victory = false;
    // The same panel is used again for another kind of result, so whatever the duel switched on
    // must be switched off here. A lost encounter may be shown with null as the second argument.
    panel.ShowEncounter(encounter, nullptr);
    EXPECT_FALSE(panel.WizardResult->IsActive());
    EXPECT_TRUE(panel.EncounterResultBg->Object().IsActive());
}

TEST_F(BattleScreen, TheLoadingSpinnerOfACallMadeDuringTheFightLeavesTheLeaveButtonClear) {
    BattleController& battle = Start();
    RunSeconds(1);
    LoadingIndicator* spinner = context.globalCanvas->FindInChildren<LoadingIndicator>(Search::IncludeInactive);
    ASSERT_TRUE(spinner);
    // The spinner is switched on directly, so the test does not depend on the timing of a slow
    // call. The two rectangles are measured only after frames have run with it visible.
    spinner->child->SetActive(true);
    RunFrames(2);
    const Rect leave = RectTransform::Of(battle.LeaveButton->Object()).ScreenRect();
    const Rect spinning = RectTransform::Of(*spinner->child).ScreenRect();
    EXPECT_FALSE(leave.Overlaps(spinning)) << "the spinner reaches " << spinning.max.x << "," << spinning.min.y
                                           << ", the button starts at " << leave.min.x << "," << leave.max.y;
}

} // namespace
} // namespace KorvelithGo
