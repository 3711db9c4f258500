/*
 * Tests the fight rules without any screen: damage, energy, rounds and their report, the
 * defender's choice of attack, touch input, cone angles and dodge timing. Fighter builds a
 * creature with round numbers and neutral elements, and Fight wraps such creatures into the update
 * that an ArenaBattle starts from. In a battle, hits gather in an open round, AddFightItem closes
 * it into an item, and MarkFinishing stops further hits from counting.
 */
#include "game/battle/BaseBattle.h"
#include "game/battle/BattleRules.h"

#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FFightUpdate.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

// A base hit is worth 10 × 1.5 = 15 and a charged one 20 × (2 + 0.5) = 50, since the hold time
// counts towards the charged damage. DUNGEON stands in all three element fields as a value that
// neither FIRE nor WIND matches, so no element factor applies until a test sets one. A segment of
// energy is 100 / 3, about 33.3.
Ptr<FFightCreature> Fighter(std::string id, ElementType type, float hp = 100) {
    auto creature = New<FFightCreature>();
    creature->id = std::move(id);
    creature->type = type;
    creature->increasedDmgTo = creature->decreasedDmgTo = creature->resistFor = ElementType::DUNGEON;
    creature->hp = creature->totalHp = hp;
    creature->mainSkillDps = 10;
    creature->mainSkillSpeed = 1.5f;
    creature->chargedSkillDps = 20;
    creature->chargedSkillSpeed = 2;
    creature->holdTimeForChargedSkill = 0.5f;
    creature->specAttackCoef = 1.1f;
    creature->rightElementAttackCoef = 1.3f;
    creature->wrongElementAttackCoef = 0.7f;
    creature->resistCoef = 0.8f;
    creature->dodgeDamageRatio = 0.25f;
    creature->maxEnergy = 100;
    creature->energySegments = 3;
    creature->incomingEnergyOnAttack = 40;
    return creature;
}

TEST(BattleDamage, FollowsTheStatedOrderInSinglePrecision) {
    auto fire = Fighter("a", ElementType::FIRE), wind = Fighter("d", ElementType::WIND);
    struct Case {
        const char* what;
        bool charged, dodge, strong, weak, resists;
        float expected;
    };
    // Each expectation is worked by hand in float, step by step: base, × spec, × dodge, × element, × resist.
    const Case cases[] = {
        {"base", false, false, false, false, false, float(15.0f * 1.1f)},
        {"charged", true, false, false, false, false, float(50.0f * 1.1f)},
        {"dodged", false, true, false, false, false, float(float(15.0f * 1.1f) * 0.25f)},
        {"strong", false, false, true, false, false, float(float(15.0f * 1.1f) * 1.3f)},
        {"weak", false, false, false, true, false, float(float(15.0f * 1.1f) * 0.7f)},
        {"resisted", false, false, false, false, true, float(float(15.0f * 1.1f) * 0.8f)},
        {"all", true, true, true, false, true, float(float(float(float(50.0f * 1.1f) * 0.25f) * 1.3f) * 0.8f)},
    };
    // The same two creatures serve every case, so each element field is written on both branches.
    // Setting it only when the flag is true would carry a factor over into the next case.
    for (const Case& c : cases) {
        fire->increasedDmgTo = c.strong ? ElementType::WIND : ElementType::DUNGEON;
        fire->decreasedDmgTo = c.weak ? ElementType::WIND : ElementType::DUNGEON;
        wind->resistFor = c.resists ? ElementType::FIRE : ElementType::DUNGEON;
        // The comparison is exact on purpose: multiplying in another order, or in double, can
        // change the last bit of the result and fail here.
        EXPECT_EQ(BaseBattle::CalculateDamage(*fire, *wind, c.charged, c.dodge), c.expected) << c.what;
    }
    // The last case left the resistance switched on, so it is cleared before the two attack
    // factors are tried against each other. With both naming WIND, 1.3 must be used and 0.7
    // ignored.
    wind->resistFor = ElementType::DUNGEON;
    fire->increasedDmgTo = fire->decreasedDmgTo = ElementType::WIND; // the stronger factor wins
    EXPECT_EQ(BaseBattle::CalculateDamage(*fire, *wind, false, false), float(float(15.0f * 1.1f) * 1.3f));
}

TEST(BattleDamage, TakesOnlyTheHealthLeftRoundedToTwoDecimalsHalvesToEven) {
    struct Case {
        float hp, amount, taken, left;
    };
    const Case cases[] = {
        {100, 12.344f, 12.34f, 87.66f}, {100, 0.125f, 0.12f, 99.88f}, // exactly half a cent: to the even neighbour
        {100, 0.375f, 0.38f, 99.62f},   {5, 12, 5, 0},                // more than is left
        {0.01f, 0.01f, 0.01f, 0},
    };
    for (const Case& c : cases) {
        auto creature = Fighter("a", ElementType::FIRE, c.hp);
        // The return value is what was really taken, not what was asked for: a blow of 12 against
        // 5 health returns 5 and leaves 0, so sums of damage never exceed the health there was.
        EXPECT_FLOAT_EQ(creature->TakeDamage(c.amount), c.taken) << c.hp << " - " << c.amount;
        EXPECT_FLOAT_EQ(creature->hp, c.left);
    }
    auto exact = Fighter("a", ElementType::FIRE, 20);
    exact->TakeDamage(20);
    EXPECT_TRUE(exact->IsDead());
    // One hundredth is the smallest step that rounding leaves, and a creature holding that much
    // must still count as alive.
    exact->hp = 0.01f;
    EXPECT_FALSE(exact->IsDead());
}

TEST(BattleEnergy, FillsFromBaseAttacksAndSpendsASegmentPerChargedOne) {
    auto creature = Fighter("a", ElementType::FIRE);
    EXPECT_FALSE(creature->IsEnoughEnergyForChargedAttack());
    creature->AddEnergyForBaseAttack();
    EXPECT_TRUE(creature->IsEnoughEnergyForChargedAttack()); // 40 of a 33.3 segment
    creature->AddEnergyForBaseAttack();
    creature->AddEnergyForBaseAttack();
    // Three base attacks bring 3 × 40 = 120, which is cut to the maximum of 100. The charged
    // attack below then takes one segment of 33.3 and leaves about 66.7.
    EXPECT_EQ(creature->Energy, 100); // capped
    creature->SpendEnergyOnChargedAttack();
    EXPECT_FLOAT_EQ(creature->Energy, 100 - 100.0f / 3);

    // The arguments are the energy, the energy per segment and the number of segments. 2.5 fills
    // two segments whole and the third by half; no segments give an empty list.
    const std::vector<float> fills = SegmentFills(2.5f, 1, 3);
    EXPECT_EQ(fills, (std::vector<float>{1, 1, 0.5f}));
    EXPECT_TRUE(SegmentFills(2, 1, 0).empty());
}

FFightUpdate Fight(std::vector<Ptr<FFightCreature>> attackers, std::vector<Ptr<FFightCreature>> defenders) {
    FFightUpdate fight;
    fight.attackers = std::move(attackers);
    fight.defenders = std::move(defenders);
    fight.battleId = "b1";
    // An attacker with more than half of its health is preferred when a dead one has to be
    // replaced.
    fight.autoChangeAttackerHpPercent = 0.5f;
    return fight;
}

TEST(BattleRounds, ClosesRoundsIntoItemsAndNeverMergesThem) {
    ArenaBattle battle(
        nullptr,
        Fight({Fighter("a1", ElementType::FIRE), Fighter("a2", ElementType::FIRE)}, {Fighter("d1", ElementType::WIND)}),
        BattleType::ARENA);
    // Closing a round in which no damage was dealt or received adds no item, so calling this at
    // any time is harmless.
    battle.AddFightItem(); // nothing dealt yet
    EXPECT_TRUE(battle.items.empty());

    const float dealt = battle.HitDefender(false, true);
    const float received = battle.HitMyCreature(true, false);
    battle.AddFightItem();
    // The second round holds a hit on the defender only. Its received damage must be 0, which
    // shows that closing a round also clears both sums; otherwise the first round's damage would
    // be reported twice.
    battle.HitDefender(false, true);
    battle.AddFightItem();
    ASSERT_EQ(battle.items.size(), 2u);
    EXPECT_EQ(battle.items[0]->attackerId, "a1");
    EXPECT_EQ(battle.items[0]->defenderId, "d1");
    EXPECT_FLOAT_EQ(battle.items[0]->defenderDamageReceived, dealt);
    EXPECT_FLOAT_EQ(battle.items[0]->attackerDamageReceived, received);
    EXPECT_EQ(battle.items[1]->attackerDamageReceived, 0);

    battle.ChangeAttacker(battle.attackers[1]);
    EXPECT_EQ(battle.attackerIdx, 1);
}

TEST(BattleRounds, HitsOnceTheReportIsUnderWayChangeNothing) {
    EncounterBattle battle([] {
        FEncounterUpdate encounter;
        encounter.attacker = Fighter("a", ElementType::FIRE);
        encounter.defender = Fighter("d", ElementType::WIND);
        return encounter;
    }());
    // From here on a hit returns 0, leaves health alone and adds nothing to the open round, so the
    // report cannot change while it is being sent.
    battle.MarkFinishing();
    EXPECT_EQ(battle.HitMyCreature(true, true), 0);
    EXPECT_EQ(battle.attackers[0]->hp, 100);
    battle.AddFightItem();
    EXPECT_TRUE(battle.items.empty());
}

TEST(BattleRounds, ADeadAttackerGivesWayToTheFirstAboveTheShareElseToTheFirstAlive) {
    auto weak = Fighter("weak", ElementType::FIRE), strong = Fighter("strong", ElementType::FIRE);
    auto dead = Fighter("dead", ElementType::FIRE);
    ArenaBattle battle(nullptr, Fight({dead, weak, strong}, {Fighter("d1", ElementType::WIND)}), BattleType::ARENA);
    // Health is changed after the battle was built, and the expected indices depend on the battle
    // seeing it. The fighters stand at 0, 30 and 100 of 100, so index 1 is alive but under the
    // half share and index 2 is the first above it.
    dead->hp = 0;
    weak->hp = 30;
    int changes = 0;
    battle.OnAttackerDeath([&] { ++changes; });
    EXPECT_EQ(battle.attackerIdx, 2);
    // Now nobody is above half. The choice falls on order, not on health: the one with 30 at index
    // 1 wins over the one with 40 at index 2.
    strong->hp = 40;
    battle.OnAttackerDeath([&] { ++changes; });
    EXPECT_EQ(battle.attackerIdx, 1); // none above half: the first alive
    EXPECT_EQ(changes, 2);
}

TEST(BattleReport, CarriesTheFieldsOfItsKind) {
    ArenaBattle arena(nullptr, Fight({Fighter("a", ElementType::FIRE)}, {Fighter("d", ElementType::WIND)}),
                      BattleType::ARENA);
    arena.dodges = 3;
    arena.successfulDodges = 2;
    arena.chargedAttacks = 1;
    arena.LeftBattle = arena.Timeout = true;
    const Ptr<FFightRequest> full = arena.BuildRequest(true);
    // The update carried the id "b1", yet an arena report leaves the id out.
    EXPECT_FALSE(full->battleId);
    EXPECT_TRUE(full->leaveBattle && full->timeout);
    EXPECT_EQ(full->dodges, 3);
    EXPECT_EQ(full->successfulDodges, 2);
    EXPECT_EQ(full->chargedAttacksByAi, 1);

    // The short form keeps the fact that the player left, but drops the timeout and all three
    // counters even though the battle still holds them.
    const Ptr<FFightRequest> contest = arena.BuildRequest(false);
    EXPECT_TRUE(contest->leaveBattle);
    EXPECT_FALSE(contest->timeout);
    EXPECT_EQ(contest->dodges + contest->successfulDodges + contest->chargedAttacksByAi, 0);
}

TEST(DefenderPlan, WaitsForItsSegmentsAndBaseAttacksThenKeepsCasting) {
    auto defender = Fighter("d", ElementType::WIND);
    // The plan counts down two conditions in turn: first the energy must reach the wanted
    // segments, then the owed base attacks must be made. With segments of 33.3, two need 66.7, so
    // 40 is too little and 70 is enough.
    DefenderPlan plan{._segmentsForChangedAttack = 2, ._baseAttackLeftBeforeCharged = 1};
    defender->Energy = 40; // one segment of the two wanted
    EXPECT_FALSE(plan.ThinkChargedAttack(*defender, 0, 0));
    defender->Energy = 70;
    EXPECT_FALSE(plan.ThinkChargedAttack(*defender, 0, 0)); // one base attack still owed
    // Zero marks the segment condition as met, so it is not tested again while the base attacks
    // are worked off.
    EXPECT_EQ(plan._segmentsForChangedAttack, 0);
    EXPECT_TRUE(plan.ThinkChargedAttack(*defender, 0, 0));
    // 70 - 33.3 leaves 36.7, still one whole segment, which is enough for another cast under the
    // same plan.
    defender->SpendEnergyOnChargedAttack();
    EXPECT_TRUE(plan.ThinkChargedAttack(*defender, 0, 0)); // the plan is not renewed after a cast
    defender->Energy = 10;
    // The equal bounds of 2 and 2 pin the number of base attacks, so it can be compared exactly.
    // The segment count is checked only as a range from 1 to 3.
    EXPECT_FALSE(plan.ThinkChargedAttack(*defender, 2, 2)); // less than a segment: a new plan
    EXPECT_GE(plan._segmentsForChangedAttack, 1);
    EXPECT_LE(plan._segmentsForChangedAttack, 3);
    EXPECT_EQ(plan._baseAttackLeftBeforeCharged, 2);
}

TEST(BattleInput, ReadsTapsHoldsAndSwipes) {
    // In pixels the dividing line lies at 0.3 × 2000 = 600. A swipe needs 0.2 × 1000 = 200 above
    // it and 0.1 × 1000 = 100 below it, so the same 150 pixels are a dodge below and a plain tap
    // above.
    const AttackInput::Screen screen{
        .width = 1000, .height = 2000, .division = 0.3f, .topSwipe = 0.2f, .bottomSwipe = 0.1f};
    const AttackInput::Fighter idle{.canCharge = false, .holdTime = 0.5f};
    const float frame = 1.0f / 60;
    // Plays one press, the held frames and the release. A command given on release wins; failing
    // that, the last one given during the hold is returned, because a charged attack fires while
    // the finger is still down and the release then says none.
    auto gesture = [&](glm::vec2 from, glm::vec2 to, const AttackInput::Fighter& fighter, int frames = 1) {
        AttackInput input;
        input.ProcessInput(from, true, false, frame, screen, fighter);
        InputCommand last = InputCommand::none;
        for (int i = 1; i < frames; ++i)
            if (InputCommand c = input.ProcessInput(from, false, false, frame, screen, fighter);
                c != InputCommand::none)
                last = c;
        InputCommand end = input.ProcessInput(to, false, true, frame, screen, fighter);
        return end == InputCommand::none ? last : end;
    };
    struct Case {
        const char* what;
        glm::vec2 from, to;
        InputCommand expected;
    };
    const Case cases[] = {
        {"tap above", {500, 1500}, {500, 1500}, InputCommand::baseAttack},
        {"tap below", {500, 300}, {500, 300}, InputCommand::none},
        {"swipe left above", {700, 1500}, {400, 1500}, InputCommand::dodgeLeft},
        {"swipe right below", {400, 300}, {550, 300}, InputCommand::dodgeRight},
        {"short swipe above", {500, 1500}, {650, 1500}, InputCommand::baseAttack},
        {"diagonal above", {500, 1200}, {800, 1500}, InputCommand::baseAttack},
        {"diagonal below", {300, 100}, {600, 400}, InputCommand::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gesture(c.from, c.to, idle), c.expected) << c.what;

    AttackInput::Fighter charged = idle;
    charged.canCharge = true;
    // 40 frames at 60 a second last about 0.67 s, past the hold time of 0.5 s.
    EXPECT_EQ(gesture({500, 1500}, {500, 1500}, charged, 40), InputCommand::chargedAttack);
    EXPECT_EQ(gesture({500, 1500}, {500, 1500}, idle, 40), InputCommand::baseAttack); // an empty bar never charges
    AttackInput::Fighter busy = idle;
    busy.attackingMain = true;
    EXPECT_EQ(gesture({500, 1500}, {500, 1500}, busy), InputCommand::none);

    AttackInput input; // after the charged cast, lifting the finger does nothing
    input.ProcessInput({500, 1500}, true, false, frame, screen, charged);
    for (int i = 0; i < 40; ++i)
        input.ProcessInput({500, 1500}, false, false, frame, screen, charged);
    // The release is judged with a fighter that can no longer charge, as it would be once the
    // energy is spent. It must not be mistaken for a tap and add a base attack.
    EXPECT_EQ(input.ProcessInput({500, 1500}, false, true, frame, screen, idle), InputCommand::none);
}

TEST(BattleCone, MeasuresTheSmallestAngleBetweenYaws) {
    // The last argument is the full opening of the cone, so half of it is compared with the angle.
    // Between 1 and 359 degrees lie 2, well inside 15, where plain subtraction would give 358.
    EXPECT_TRUE(InsideCone(1, 359, 30));
    EXPECT_TRUE(InsideCone(359, 1, 5));
    EXPECT_FALSE(InsideCone(0, 180, 90));
    EXPECT_FALSE(InsideCone(10, 40, 60)); // exactly on the edge is outside
    // Yaw is 0 towards +z and grows through +x, and the result stays in the range from 0 up to 360
    // instead of turning negative for -x.
    EXPECT_FLOAT_EQ(YawOf({1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(YawOf({0, 0, -1}), 180);
    EXPECT_FLOAT_EQ(YawOf({-1, 0, 0}), 270);
}

TEST(BattleDodge, RefusesTheOppositeWayTooSoonButNotTheSameWay) {
    // A dodge is measured against the time of the last one the other way: 10.2 - 10 = 0.2 s is
    // under the 0.5 s delay. In the next line the recent dodge went the same way, so it does not
    // count.
    EXPECT_FALSE(DodgeAllowed(true, false, 10.2f, 0, 10, 0.5f));
    EXPECT_TRUE(DodgeAllowed(true, false, 10.2f, 10, 0, 0.5f));
    EXPECT_TRUE(DodgeAllowed(true, false, 10.6f, 0, 10, 0.5f));
    EXPECT_FALSE(DodgeAllowed(false, true, 100, 0, 0, 0.5f));
}

} // namespace
} // namespace KorvelithGo
