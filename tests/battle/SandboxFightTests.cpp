/*
 * Plays encounters against the sandbox server through the client's own service calls and checks
 * how the server judges them. Begin sets up an encounter and starts a fight with the suggested
 * attacker; Report sends the damage sums and returns either the result or the cause of refusal. A
 * fight is open from Begin until its first report, so each further report needs a new Begin.
 */
#include "protocol/messages/FEncounterBattleResult.h"
#include "protocol/messages/FEncounterDetails.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FStartEncounterRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "service/Services.h"
#include "tests/support/SandboxTest.h"

namespace KorvelithGo {
namespace {

/// The sandbox's side of an encounter, asked through the client's own calls.
class SandboxFights : public SandboxTest {
protected:
    SandboxFights() {
        Prefabs::Init();
        SignIn();
    }

    /// Starts a fight with the offered creature, with the player's strongest.
    Ptr<FEncounterUpdate> Begin() {
        server.Command("encounter MONSTER_EARTH_1 4");
        Ptr<FEncounterUpdate> update;
        // Each call depends on the answer to the one before, so they are nested. The callbacks
        // write to the local variable by reference, which means the whole chain has to finish
        // within the RunSeconds below, before this function returns.
        Services::encounter.GetEncounterDetails().OnSuccess([&update](Ptr<FEncounterDetails> details) {
            Services::encounter.GetPossibleEncounterAttacker(details->id, details->creatureElementType)
                .OnSuccess([&update, details](Ptr<FUserCreature> mine) {
                    auto request = New<FStartEncounterRequest>();
                    request->defenderId = details->id;
                    request->attackerId = mine->id;
                    Services::encounter.StartEncounter(request).OnSuccess(
                        [&update](Ptr<FEncounterUpdate> made) { update = made; });
                });
        });
        RunSeconds(1);
        if (!update) throw std::runtime_error("no fight");
        return update;
    }

    /// The report's outcome, or the cause of its refusal.
    std::variant<Ptr<FEncounterBattleResult>, std::string> Report(const FEncounterUpdate& fight, float dealt,
                                                                  float received, bool left = false) {
        // A single item carries the sums of the whole fight, since the outcome is judged from the
        // totals and not from the number of rounds.
        auto item = New<FFightItem>();
        item->attackerId = fight.attacker->id;
        item->defenderId = fight.defender->id;
        item->defenderDamageReceived = dealt;
        item->attackerDamageReceived = received;
        auto request = New<FFightRequest>();
        request->items = {item};
        request->leaveBattle = left;
        // The starting text tells a request that got no reply apart from one that was refused with
        // a cause.
        std::variant<Ptr<FEncounterBattleResult>, std::string> outcome = "no answer";
        Services::encounter.UpdateEncounterDetails(request)
            .OnSuccess([&outcome](Ptr<FEncounterBattleResult> result) { outcome = result; })
            .OnFail([&outcome](Ptr<FServiceError> error) { outcome = error->cause; });
        RunSeconds(1);
        return outcome;
    }
};

TEST_F(SandboxFights, HandsOutFightersWithTheirSkillsAtFullHealth) {
    const Ptr<FEncounterUpdate> fight = Begin();
    for (const Ptr<FFightCreature>& fighter : {fight->attacker, fight->defender}) {
        EXPECT_GT(fighter->mainSkillDps * fighter->mainSkillSpeed, 0);
        EXPECT_GT(fighter->chargedSkillSpeed, 0);
        EXPECT_GE(fighter->energySegments, 1);
        EXPECT_EQ(fighter->hp, fighter->totalHp);
    }
    EXPECT_TRUE(fight->attacker->attacker);
    EXPECT_FALSE(fight->defender->attacker);
}

TEST_F(SandboxFights, JudgesTheOutcomeFromTheSumsAndRemembersTheFightUntilThen) {
    const Ptr<FEncounterUpdate> fight = Begin();
    const float before = HealthOf(fight->attacker->id);
    // One point short of the defender's health is not a victory, but the 10 points received are
    // still taken from the player's creature.
    auto outcome = Report(*fight, fight->defender->hp - 1, 10);
    ASSERT_TRUE(std::holds_alternative<Ptr<FEncounterBattleResult>>(outcome));
    EXPECT_FALSE(std::get<0>(outcome)->victory);
    EXPECT_FLOAT_EQ(HealthOf(fight->attacker->id), before - 10);
    EXPECT_EQ(std::get<1>(Report(*fight, 1, 0)), "NO_ENCOUNTER"); // reported once only

    const Ptr<FEncounterUpdate> second = Begin();
    outcome = Report(*second, second->defender->hp, -4); // a negative damage gives health back
    ASSERT_TRUE(std::holds_alternative<Ptr<FEncounterBattleResult>>(outcome));
    EXPECT_TRUE(std::get<0>(outcome)->victory);
    EXPECT_GT(std::get<0>(outcome)->loot->GetExp(), 0);
    // The health given back stops at the maximum: the creature gains 4 or whatever is missing, if
    // that is less.
    EXPECT_FLOAT_EQ(HealthOf(second->attacker->id), std::min(second->attacker->totalHp, second->attacker->hp + 4));

    const Ptr<FEncounterUpdate> third = Begin();
    // The damage alone would win twice over, so only the flag for leaving can make this a defeat.
    outcome = Report(*third, third->defender->hp * 2, 0, true); // one who left has not won
    EXPECT_FALSE(std::get<0>(outcome)->victory);
}

} // namespace
} // namespace KorvelithGo
