// Battles: wild encounters that the sandbox offers, the fighters it hands out, and the outcome it works out from the
// damage sums that the client reports.

#include "protocol/messages/FEncounterBattleResult.h"
#include "protocol/messages/FEncounterDetails.h"
#include "protocol/messages/FEncounterUpdate.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightItem.h"
#include "protocol/messages/FFightRequest.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FStartEncounterRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "protocol/messages/GeoCoords.h"
#include "sandbox/Refusal.h"
#include "sandbox/rules/Fighters.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/store/Tables.h"

#include <algorithm>

namespace sandbox {
namespace {

// Carries the caller's single Encounter through its life. Offer stores a wild creature, Start
// records who fights it and hands out both fighters, and Finish adds up the reported damage,
// writes the remaining health back, gives the loot, adds a journal record and clears the state.
// Details, Candidates, Start and Finish all reach the creature through Offered, which refuses when
// nothing is on offer, and Finish also needs an earlier Start. Fighter merges a described creature
// with the tuning numbers of the FightRules table.
struct ChargedTiming {
    float speed = 1, ttl = 0;
    int angle = 0;
    bool aim = true;
    void Fields(auto&& field) {
        field("speed", speed);
        field("angle", angle);
        field("ttl", ttl);
        field("aim", aim);
    }
};

struct FightRules {
    static constexpr std::string_view file = "sandbox/fights.json";

    float holdTimeForChargedSkill = 0, maxEnergy = 100, dodgeDamageRatio = 0, dodgeMoveTime = 0, dodgeAngle = 0;
    float rightElementAttackCoef = 1, wrongElementAttackCoef = 1, energyPerBaseAttack = 0, mainSpeed = 1;
    // Maps an element to the one it is strong against. Fighter reads it forwards for the bonus and
    // WeakAgainst reads it backwards for the penalty, so one entry serves both sides.
    std::map<ElementType, ElementType> strongAgainst;
    // Keyed by the charged skill's name. A skill without an entry gets the defaults of
    // ChargedTiming: speed 1, angle 0, ttl 0 and aim on.
    std::map<std::string, ChargedTiming> chargedSpeed;
    int encounterLevelSpread = 0;
    float resultScreenDelay = 0;
    Goods victoryGoods;
    float runeChance = 0;

    // Hands each member to the visitor under its name. A member added above but not here stays
    // unknown to whatever walks the fields.
    void Fields(auto&& field) {
        field("holdTimeForChargedSkill", holdTimeForChargedSkill);
        field("maxEnergy", maxEnergy);
        field("dodgeDamageRatio", dodgeDamageRatio);
        field("dodgeMoveTime", dodgeMoveTime);
        field("dodgeAngle", dodgeAngle);
        field("rightElementAttackCoef", rightElementAttackCoef);
        field("wrongElementAttackCoef", wrongElementAttackCoef);
        field("energyPerBaseAttack", energyPerBaseAttack);
        field("strongAgainst", strongAgainst);
        field("mainSpeed", mainSpeed);
        field("chargedSpeed", chargedSpeed);
        field("encounterLevelSpread", encounterLevelSpread);
        field("resultScreenDelay", resultScreenDelay);
        field("victoryGoods", victoryGoods);
        field("runeChance", runeChance);
    }
};

const FightRules& Rules() {
    return Table<FightRules>();
}

/// The wild creature on offer, and the fight with it once it has begun.
struct Encounter {
    static constexpr std::string_view key = "encounter";

    // Empty when nothing is on offer. The other two members mean something only while this one is
    // set.
    std::optional<Creature> wild;
    // Set by Start and compared by Finish with every reported item, so that damage dealt by
    // another creature cannot count.
    std::string attackerId;
    bool fighting = false;

    void Fields(auto&& field) {
        field("wild", wild);
        field("attackerId", attackerId);
        field("fighting", fighting);
    }
};

// Searches the map by value: if A is strong against B, then WeakAgainst(B) gives A. An element
// that is its own target is skipped, and one that nothing beats comes back unchanged, which the
// caller must read as no weakness.
ElementType WeakAgainst(ElementType element) {
    for (const auto& [strong, weak] : Rules().strongAgainst)
        if (weak == element && strong != element) return strong;
    return element;
}

} // namespace

// Expects a creature that Describe has already worked out, since cp, hp and the skill numbers are
// copied as they are. The attacker flag is only passed on; both sides are built by the same rules.
Ptr<FFightCreature> Fighter(const FUserCreature& creature, bool attacker) {
    const FightRules& rules = Rules();
    const auto fighter = New<FFightCreature>();
    fighter->id = creature.id;
    fighter->name = creature.name;
    fighter->alias = creature.alias;
    fighter->ancient = creature.ancient;
    fighter->attacker = attacker;
    fighter->baseCp = creature.baseCp;
    fighter->cp = creature.cp;
    fighter->tier = creature.tier;
    fighter->hp = creature.hp;
    fighter->totalHp = creature.totalHp;
    fighter->type = creature.elementType;
    const auto strong = rules.strongAgainst.find(creature.elementType);
    fighter->increasedDmgTo = strong != rules.strongAgainst.end() ? strong->second : creature.elementType;
    fighter->decreasedDmgTo = WeakAgainst(creature.elementType);
    fighter->resistFor = creature.resistFor;
    // Turns the share resisted into the share that remains: a resist of 0.2 becomes a coefficient
    // of 0.8.
    fighter->resistCoef = 1 - creature.resist;
    fighter->mainSkill = creature.mainSkill;
    fighter->mainSkillDps = creature.mainSkillDps;
    fighter->mainSkillSpeed = rules.mainSpeed;
    fighter->incomingEnergyOnAttack = rules.energyPerBaseAttack;
    fighter->chargedSkill = creature.chargedSkill;
    const auto timing = rules.chargedSpeed.find(creature.chargedSkill);
    const ChargedTiming charged = timing != rules.chargedSpeed.end() ? timing->second : ChargedTiming{};
    fighter->chargedSkillSpeed = charged.speed;
    fighter->chargedSkillAngle = charged.angle;
    fighter->chargedSkillTtl = charged.ttl;
    fighter->chargedSkillAim = charged.aim;
    // Spreads the skill's figure over the whole time of one charged attack, the hold included. A
    // figure of 30 with speed 1.5 and a hold of 0.5 gives 30 / 2 = 15.
    fighter->chargedSkillDps = creature.chargedSkillDps / (charged.speed + rules.holdTimeForChargedSkill);
    // Both bounds are exclusive: level 10 is still NORMAL, 11 to 20 are GOOD, and BEST starts at
    // 21. The main skill takes the same grade below.
    fighter->chargedSkillQuality = creature.level > 20   ? SkillQuality::BEST
                                   : creature.level > 10 ? SkillQuality::GOOD
                                                         : SkillQuality::NORMAL;
    fighter->mainSkillQuality = fighter->chargedSkillQuality;
    fighter->mainSkillAim = true;
    fighter->maxEnergy = rules.maxEnergy;
    // The energy bar has at least one segment, even for a creature whose count is zero.
    fighter->energySegments = std::max(1, creature.chargedSegments);
    fighter->holdTimeForChargedSkill = rules.holdTimeForChargedSkill;
    fighter->dodgeDamageRatio = rules.dodgeDamageRatio;
    fighter->dodgeMoveTime = rules.dodgeMoveTime;
    fighter->dodgeAngle = rules.dodgeAngle;
    fighter->specAttackCoef = 1;
    fighter->rightElementAttackCoef = rules.rightElementAttackCoef;
    fighter->wrongElementAttackCoef = rules.wrongElementAttackCoef;
    return fighter;
}

namespace {

// The common gate for handlers that need a wild creature. It returns a reference into the stored
// state, so what Start and Finish write through it persists.
Encounter& Offered(Call& call) {
    Encounter& encounter = call.Own<Encounter>();
    if (!encounter.wild) throw Refusal("NO_ENCOUNTER");
    return encounter;
}

// Used both as the answer to a direct request and as an item of the world update. The level comes
// from the stored creature, but the cp has to be worked out by Describe. The coordinates are a
// default GeoCoords, with no position filled in.
Ptr<FEncounterDetails> Details(Call& call) {
    const Encounter& encounter = Offered(call);
    const Creature& wild = *encounter.wild;
    const auto described = Describe(call, wild);
    const auto details = New<FEncounterDetails>();
    details->id = wild.id;
    details->coords = New<GeoCoords>();
    details->creatureName = wild.type;
    details->creatureElementType = SpeciesOf(wild.type).element;
    details->level = wild.level;
    details->creatureCp = described->cp;
    return details;
}

/// Those that may take the wild one on: alive, and defending nothing.
bool MayFight(const Creature& creature) {
    return creature.health > 0 && !creature.defendsArena && !creature.defendsLibrary;
}

// Picks the fit creature with the highest cp; neither the encounter id nor the element affects the
// choice. On a tie the earlier one in storage stays, because only a strictly higher cp replaces
// it.
Ptr<FUserCreature> PossibleAttacker(Call& call, const std::string&, ElementType) {
    const Creature* best = nullptr;
    // Starts below zero so that a fit creature with a cp of 0 can still be chosen.
    int bestCp = -1;
    for (const Creature& creature : call.Own<Storage>().creatures) {
        if (!MayFight(creature)) continue;
        const int cp = Describe(call, creature)->cp;
        if (cp > bestCp) best = &creature, bestCp = cp;
    }
    if (!best) throw Refusal("NO_CREATURE_TO_FIGHT");
    return Describe(call, *best);
}

Ptr<FUserCreaturesList> Candidates(Call& call, const std::string& encounterId) {
    // An id left over from an earlier offer is refused here, as each offer gets a new one.
    if (encounterId != Offered(call).wild->id) throw Refusal("NO_ENCOUNTER");
    return BuildCreatureList(call, MayFight);
}

Ptr<FEncounterUpdate> Start(Call& call, Ptr<FStartEncounterRequest> request) {
    Encounter& encounter = Offered(call);
    if (request->defenderId != encounter.wild->id) throw Refusal("NO_ENCOUNTER");
    const Creature& own = call.Own<Storage>().Find(request->attackerId);
    if (own.health <= 0) throw Refusal("CREATURE_IS_DEAD");
    encounter.attackerId = own.id;
    // From now on the world update leaves the offer out and Finish accepts a result.
    encounter.fighting = true;
    const auto update = New<FEncounterUpdate>();
    update->attacker = Fighter(*Describe(call, own), true);
    update->defender = Fighter(*Describe(call, *encounter.wild), false);
    return update;
}

/// The outcome follows from the sums alone: the wild creature is beaten when the damage reported on it reaches its
/// health. A negative damage on the player's creature gives health back.
Ptr<FEncounterBattleResult> Finish(Call& call, Ptr<FFightRequest> request) {
    Encounter& encounter = Offered(call);
    if (!encounter.fighting) throw Refusal("NO_BATTLE");
    Creature& own = call.Own<Storage>().Find(encounter.attackerId);
    // Both descriptions are taken before the health changes, so the sums below are set against the
    // hp from before the fight.
    const auto wild = Describe(call, *encounter.wild);
    const auto described = Describe(call, own);
    float dealt = 0, received = 0;
    for (const Ptr<FFightItem>& item : request->items) {
        // One foreign item rejects the whole report. Nothing has been written yet, so the
        // encounter stays open and the health stays as it was.
        if (item->attackerId != own.id || item->defenderId != wild->id) throw Refusal("WRONG_FIGHTERS");
        dealt += item->defenderDamageReceived;
        received += item->attackerDamageReceived;
    }
    // Health is stored as a fraction, while damage comes in hit points. With 80 of 100 hp, 30
    // received leaves 50 and stores 0.5; -40 received would make 120, is cut to 100 and stores 1.
    const float left = std::clamp(described->hp - received, 0.0f, described->totalHp);
    own.health = described->totalHp > 0 ? left / described->totalHp : 0;
    // Leaving forfeits the win however much damage was dealt. The epsilon lets a float sum that
    // rounding leaves slightly short of the wild creature's hp still count.
    const bool victory = !request->leaveBattle && dealt >= wild->hp - FUserCreature::HP_EPSILON;

    const auto result = New<FEncounterBattleResult>();
    result->victory = victory;
    result->resultScreenDelay = Rules().resultScreenDelay;
    Goods goods;
    if (victory) {
        goods = Rules().victoryGoods;
        // Rolled only after a victory. The drawn number is added to RUNE_1, so the rune members of
        // ItemType have to stay consecutive.
        if (call.random.Chance(Rules().runeChance))
            goods.items[ItemType(int(ItemType::RUNE_1) + call.random.Int(0, 6))] = 1;
    }
    // Called after a defeat too, then with empty goods, so the result's loot is filled by the same
    // path either way.
    result->loot = Give(call, goods).loot;
    const std::string wildName(EnumName(encounter.wild->type));
    if (victory) {
        JournalDetails details = LootDetails(*result->loot);
        details[LogDetailsType::CREATURE_NAME] = wildName;
        AddJournalRecord(call, EventLogType::ENCOUNTER_VICTORY, std::move(details));
    } else {
        AddJournalRecord(call, request->leaveBattle ? EventLogType::ENCOUNTER_GIVE_UP : EventLogType::ENCOUNTER_LOOSE,
                         {{LogDetailsType::CREATURE_NAME, wildName}});
    }
    // Has to come last, since the journal records above still need the wild creature's name. A
    // second report of the same fight then finds no encounter.
    encounter = {};
    return result;
}

void Offer(Call& call, Words& words) {
    const auto type = words.Member<CreatureType>();
    // Without a level in the command, half the player's cap is used: a cap of 25 gives 12, and a
    // cap of 1 gives 0, which is raised to 1.
    const int level = words.IntOr(std::max(1, CreatureLevelCap(call) / 2));
    Creature wild = MakeCreature(type, level, call.random);
    wild.id = call.NewId("wild");
    // Replaces the whole state, so a previous offer or a fight in progress is dropped along with
    // its attacker.
    call.Own<Encounter>() = {.wild = std::move(wild)};
}

} // namespace

void RegisterFights(Features& features) {
    features.On(Methods::EncounterService::GetEncounterDetails, Details);
    features.On(Methods::EncounterService::GetPossibleEncounterAttacker, PossibleAttacker);
    features.On(Methods::EncounterService::GetCreaturesForEncounter, Candidates);
    features.On(Methods::EncounterService::StartEncounter, Start);
    features.On(Methods::EncounterService::UpdateEncounterDetails, Finish);
    // Does not go through Offered: giving up with nothing on offer is accepted quietly and leaves
    // no journal record.
    features.On(Methods::EncounterService::GiveUpEncounter, [](Call& call) {
        Encounter& encounter = call.Own<Encounter>();
        if (encounter.wild)
            AddJournalRecord(call, EventLogType::ENCOUNTER_GIVE_UP,
                             {{LogDetailsType::CREATURE_NAME, std::string(EnumName(encounter.wild->type))}});
        encounter = {};
    });
    // An offer goes with every refresh until it is fought or given up: a busy client drops it.
    features.onWorldUpdate.push_back([](Call& call, const FUpdateRequest&, std::vector<Ptr<FBaseItemUpdate>>& items) {
        const Encounter& encounter = call.Own<Encounter>();
        // The check on wild must come before Details, which would otherwise throw a refusal in the
        // middle of an ordinary world update.
        if (encounter.wild && !encounter.fighting) items.push_back(Details(call));
    });
    features.AddControl("encounter SPECIES [LEVEL]", "offers a wild creature to fight", Offer);
}

} // namespace sandbox
