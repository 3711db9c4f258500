// The catching of wild creatures: opening one, throwing balls, feeding, escapes and the rewards of a catch.

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FBuilding.h"
#include "protocol/messages/FCatchCreatureResult.h"
#include "protocol/messages/FCatchingConfig.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreatureRequest.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FWildCreature.h"
#include "sandbox/Refusal.h"
#include "sandbox/features/world/WorldMap.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

// Runs the catching of a wild creature from its first opening to a catch or an escape. Opening one
// stores an encounter for the player, and feeding, throwing and the choice after an escape all
// look that encounter up by its id, so they are refused or have nothing to act on until it is
// open. A throw spends a ball, works out the chance from the rules, the food and the aim, and then
// rewards the catch, lets the creature run or leaves it for another throw. Creatures that are
// caught or gone are also marked as taken in the player's world, which keeps them off the map.
struct CatchRules {
    static constexpr std::string_view file = "sandbox/catching.json";

    // The common starting point of every encounter's scene. SceneFor copies it before adjusting
    // it.
    Ptr<FCatchingConfig> scene;
    // A tier without an entry here or in tierReward counts with a factor of 1.
    std::map<int, float> tierChance;
    /// What a catch of each tier pays, as a factor of the dust, the candies and the experience of the catch itself.
    std::map<int, float> tierReward;
    // The bonuses are fractions added to 1: a spinBonus of 0.1 makes the chance 1.1 times as high.
    float qualityBonus = 0, spinBonus = 0, catchChanceFood = 0, fleeChance = 0;
    /// The most that a creature met in the wild has; below the player's own cap it has less.
    int mostWildLevel = 1;
    // The amounts named "more" are paid on top, and only while the matching food is in effect.
    int feedSeconds = 0, dust = 0, moreDust = 0, candies = 0, moreCandies = 0;
    int experienceNew = 0, experienceKnown = 0, experienceSpin = 0;
    /// The experience of an aimed throw, by the praise that the configuration gives its quality.
    std::map<std::string, int> experienceAccurate;

    void Fields(auto&& field) {
        field("scene", scene);
        field("tierChance", tierChance);
        field("tierReward", tierReward);
        field("qualityBonus", qualityBonus);
        field("spinBonus", spinBonus);
        field("catchChanceFood", catchChanceFood);
        field("fleeChance", fleeChance);
        field("mostWildLevel", mostWildLevel);
        field("feedSeconds", feedSeconds);
        field("dust", dust);
        field("moreDust", moreDust);
        field("candies", candies);
        field("moreCandies", moreCandies);
        field("experienceNew", experienceNew);
        field("experienceKnown", experienceKnown);
        field("experienceAccurate", experienceAccurate);
        field("experienceSpin", experienceSpin);
    }
};

enum class Outcome { Roll, Caught, BreaksFree, RunsAway };

/// A wild creature that the player may try to catch.
struct Encounter {
    std::string id;
    Creature creature;
    // An aggressive creature has its chance to attack doubled in SceneFor; calm is only passed on
    // to the client.
    bool aggressive = false, calm = false;
    // May hold a food whose time is over. Ask FoodNow rather than reading it directly.
    std::optional<ItemType> food;
    int64_t fedUntil = 0; ///< milliseconds
    bool ranAway = false; ///< and can still be won back
    bool wonBack = false; ///< once, by a video; a second escape is for good
    /// The creature that waits beside a player at the start, theirs to learn on: it breaks free, but never runs.
    bool first = false;

    void Fields(auto&& field) {
        field("id", id);
        field("creature", creature);
        field("aggressive", aggressive);
        field("calm", calm);
        field("food", food);
        field("fedUntil", fedUntil);
        field("ranAway", ranAway);
        field("wonBack", wonBack);
        field("first", first);
    }
};

struct Encounters {
    static constexpr std::string_view key = "encounters";

    // Ids are unique here: StartCatching adds one only if it is absent, and OpenWild removes the
    // old one first. Adding or removing an encounter may invalidate references that Find gave out.
    std::vector<Encounter> open;
    std::string forced; ///< the next throw's outcome: "caught", "free" or "run"; empty rolls

    Encounter& Find(std::string_view id) {
        const auto found = std::ranges::find(open, id, &Encounter::id);
        if (found == open.end()) throw Refusal("CREATURE_NOT_FOUND");
        return *found;
    }
    bool Has(std::string_view id) const { return std::ranges::find(open, id, &Encounter::id) != open.end(); }
    // An id that isn't open is passed over without an error.
    void Remove(std::string_view id) {
        std::erase_if(open, [&](const Encounter& each) { return each.id == id; });
    }

    void Fields(auto&& field) {
        field("open", open);
        field("forced", forced);
    }
};

const CatchRules& Rules() {
    return Table<CatchRules>();
}

// Food stops counting at the very moment of fedUntil. Nothing has to clear it then, since its time
// is compared anew on each call.
std::optional<ItemType> FoodNow(Call& call, const Encounter& encounter) {
    return encounter.food && encounter.fedUntil > call.now ? encounter.food : std::nullopt;
}

float TierFactor(const std::map<int, float>& factors, const Creature& creature) {
    const auto found = factors.find(SpeciesOf(creature.type).tier);
    return found == factors.end() ? 1 : found->second;
}

/// The experience of a throw of `quality`: what the praise that the player sees for it is worth; none unpraised.
int AccurateExperience(Call& call, float quality) {
    if (quality <= 0) return 0;
    const auto& praises = call.Config().catchPopup;
    // Finds the first key strictly above the quality, so a key is the exclusive upper end of its
    // praise. With keys 0.3 and 0.6, a quality of 0.2 gets the praise of 0.3, a quality of 0.3
    // already that of 0.6, and 0.6 or more gets none.
    const auto praise = praises.upper_bound(quality);
    if (praise == praises.end()) return 0;
    const auto experience = Rules().experienceAccurate.find(praise->second);
    // A praise without an entry in the rules is worth nothing.
    return experience == Rules().experienceAccurate.end() ? 0 : experience->second;
}

Ptr<FCatchingConfig> SceneFor(Call& call, const Encounter& encounter) {
    // A copy for this encounter. Changing the table's own scene would multiply the factors again
    // with every call.
    auto scene = New<FCatchingConfig>(*Rules().scene);
    const float tier = TierFactor(Rules().tierChance, encounter.creature);
    const bool betterChance = FoodNow(call, encounter) == ItemType::FOOD_CATCH_CHANCE;
    for (const ItemType ball : {ItemType::MAGIC_BALL_SIMPLE, ItemType::MAGIC_BALL_NORMAL, ItemType::MAGIC_BALL_GOOD})
        if (scene->catchChances.contains(ball)) {
            float& chance = scene->catchChances[ball];
            // With a base of 0.4, a tier factor of 0.5 and a food bonus of 0.5, the chance is 0.4
            // * 0.5 * 1.5 = 0.3. It never goes above 1. Balls that the scene doesn't list are
            // skipped, so indexing adds no entry.
            chance = std::min(1.0f, chance * tier * (betterChance ? 1 + Rules().catchChanceFood : 1));
        }
    if (encounter.aggressive) scene->chanceToAttack *= 2;
    return scene;
}

Ptr<FCatchingCreature> Describe(Call& call, const Encounter& encounter) {
    const Species& species = SpeciesOf(encounter.creature.type);
    auto catching = New<FCatchingCreature>();
    catching->id = encounter.id;
    catching->name = encounter.creature.type;
    catching->candyType = species.Candy();
    catching->element = species.element;
    catching->ancient = encounter.creature.ancient;
    // The qualified name picks the description of a stored creature, not this function for
    // encounters.
    catching->cp = sandbox::Describe(call, encounter.creature)->cp;
    catching->aggressive = encounter.aggressive;
    catching->calm = encounter.calm;
    catching->isCreatureStorageFull = IsStorageFull(call);
    catching->catching = SceneFor(call, encounter);
    const Player& player = call.Own<Player>();
    // Lists only the items that the player has, so an absent item means a count of zero.
    for (const ItemType item :
         {ItemType::MAGIC_BALL_SIMPLE, ItemType::MAGIC_BALL_NORMAL, ItemType::MAGIC_BALL_GOOD,
          ItemType::FOOD_CATCH_CHANCE, ItemType::FOOD_MORE_DUST, ItemType::FOOD_CALM_DOWN, ItemType::FOOD_MORE_CANDIES})
        if (player.CountOf(item) > 0) catching->items[item] = player.CountOf(item);
    if (const auto food = FoodNow(call, encounter)) {
        catching->feedFoodType = food;
        // Whole seconds, rounded down: 1,500 milliseconds left are shown as 1.
        catching->feedLeftTime = int((encounter.fedUntil - call.now) / 1000);
    }
    return catching;
}

/// A level that leaves its catcher room to power it up at least once: a new player's first creatures are not already
/// stronger than the player may raise them.
int WildLevel(Call& call) {
    // With a cap of 10 and a mostWildLevel of 30 the highest is 9, and levels 1 to 9 can come up.
    // A cap of 1 would give 0 and is lifted to 1. The clamp needs mostWildLevel to be at least 1.
    const int highest = std::clamp(CreatureLevelCap(call) - 1, 1, Rules().mostWildLevel);
    return call.random.Int(1, highest + 1);
}

/// A creature that the map shows, found where its id says it is.
std::optional<Encounter> FromTheMap(Call& call, const std::string& id) {
    const std::optional<maps::Coordinates> near = WhereWildIs(call, id);
    if (!near) return std::nullopt;
    // The id gives only the place; the creature must still be among those that the map has around
    // it, or nothing is opened.
    for (const Ptr<FWildCreature>& wild : WildCreaturesNear(call, *near, 2000))
        if (wild->id == id) {
            // The level is drawn here once and stored with the encounter.
            Encounter encounter{.id = id, .creature = MakeCreature(wild->name, WildLevel(call), call.random)};
            encounter.creature.ancient = wild->ancient;
            encounter.first = wild->isFirstCreature;
            return encounter;
        }
    return std::nullopt;
}

Ptr<FCatchingCreature> StartCatching(Call& call, Ptr<FCreatureRequest> request) {
    Encounters& encounters = call.Own<Encounters>();
    // An encounter that is already open is reused, so opening it again keeps its level, food and
    // escapes instead of drawing a new creature. If the map doesn't have the id either, Find below
    // refuses with CREATURE_NOT_FOUND.
    if (!encounters.Has(request->id))
        if (std::optional<Encounter> wild = FromTheMap(call, request->id)) encounters.open.push_back(std::move(*wild));
    return Describe(call, encounters.Find(request->id));
}

/// Caught, or gone for good: the map shows it no more.
void TakeOffTheMap(Call& call, const std::string& id) {
    // The encounter is destroyed below, so a caller must be done with its reference to it and must
    // pass an id that isn't the encounter's own string.
    call.Own<PlayerWorld>().taken.insert(id);
    call.Own<Encounters>().Remove(id);
}

Ptr<FCatchingCreature> Feed(Call& call, std::string id, ItemType food, Ptr<Tile>) {
    if (!ItemTypeEx::IsFood(food)) throw Refusal("BAD_REQUEST");
    Encounter& encounter = call.Own<Encounters>().Find(id);
    // Checked before the food is taken, so a second helping is refused without being spent. Once
    // the first runs out, the creature can be fed again.
    if (FoodNow(call, encounter)) throw Refusal("CREATURE_FED_ALREADY");
    Take(call, {.items = {{food, 1}}});
    encounter.food = food;
    encounter.fedUntil = call.now + int64_t(Rules().feedSeconds) * 1000;
    return Describe(call, encounter);
}

/// The chance follows the ball, the food and the throw.
float CatchChance(Call& call, const Encounter& encounter, ItemType ball, float quality, bool spin) {
    const auto scene = SceneFor(call, encounter);
    // Tier and food are already in the scene's chance. A ball that the scene doesn't list has no
    // chance at all.
    const float base = scene->catchChances.contains(ball) ? scene->catchChances.at(ball) : 0;
    // The bonuses add up before they multiply: with quality 0.5, a qualityBonus of 0.6 and a
    // spinBonus of 0.1, the factor is 1 + 0.3 + 0.1 = 1.4, and a base of 0.4 becomes 0.56. A
    // negative quality counts as 0.
    const float bonus = 1 + std::max(0.0f, quality) * Rules().qualityBonus + (spin ? Rules().spinBonus : 0);
    return std::clamp(base * bonus, 0.0f, 1.0f);
}

void Reward(Call& call, Encounter& encounter, float quality, bool spin, FCatchCreatureResult& result) {
    const CatchRules& rules = Rules();
    Bestiary& bestiary = call.Own<Bestiary>();
    // Read before Keep stores the creature, so it tells what the player owned before this catch.
    const bool newKind = !bestiary.owned.contains(encounter.creature.type);
    const std::optional<ItemType> food = FoodNow(call, encounter);
    const float tier = TierFactor(rules.tierReward, encounter.creature);
    // Rounds to the nearest whole number, halves upwards: 25 at a factor of 1.5 is 37.5 and pays
    // 38.
    const auto pay = [tier](int amount) { return int(std::lround(float(amount) * tier)); };
    // The food's extra is added after the tier factor and isn't scaled by it: 100 dust at 1.5 with
    // 50 more pays 200.
    result.dust = pay(rules.dust) + (food == ItemType::FOOD_MORE_DUST ? rules.moreDust : 0);
    result.candies = pay(rules.candies) + (food == ItemType::FOOD_MORE_CANDIES ? rules.moreCandies : 0);
    result.candyType = SpeciesOf(encounter.creature.type).Candy();
    // One of the two is always zero, so the sum below counts the catch once. The experience for
    // aim and spin is added without the tier factor.
    result.expCreatureNew = newKind ? pay(rules.experienceNew) : 0;
    result.expCreatureExisting = newKind ? 0 : pay(rules.experienceKnown);
    result.expAccurate = AccurateExperience(call, quality);
    result.expSpin = spin ? rules.experienceSpin : 0;
    const int experience = result.expCreatureNew + result.expCreatureExisting + result.expAccurate + result.expSpin;
    const Gains gains =
        Give(call, {.experience = experience, .dust = result.dust, .candies = {{*result.candyType, result.candies}}});
    result.loot = gains.loot;
    result.levelUpLoot = gains.levelUpLoot;
    ++call.Own<Player>().creaturesCaught;
    // The stored creature is what the reply, the journal and the hooks speak of from here on.
    const Creature& kept = Keep(call, encounter.creature);
    result.userCreature = sandbox::Describe(call, kept);
    AddJournalRecord(call, EventLogType::CREATURE_CAUGHT,
                     {{LogDetailsType::CREATURE_NAME, std::string(EnumName(kept.type))},
                      {LogDetailsType::CREATURE_CP, std::to_string(result.userCreature->cp)},
                      {LogDetailsType::CREATURE_ANCIENT, kept.ancient ? "true" : "false"}});
    // The whole bestiary is sent only when the species is new, and is built after the creature has
    // been kept.
    if (newKind) result.creadex = bestiary.Build();
    for (const auto& hook : call.game.features.onCreatureCaught)
        hook(call, kept.type, newKind);
}

Ptr<FCatchCreatureResult> Throw(Call& call, std::string id, ItemType ball, float quality, bool spin) {
    if (!ItemTypeEx::IsBall(ball)) throw Refusal("BAD_REQUEST");
    Encounters& encounters = call.Own<Encounters>();
    // Found before a ball is taken, so an id that isn't open costs nothing.
    Encounter& encounter = encounters.Find(id);
    // A miss spends a ball too.
    Take(call, {.items = {{ball, 1}}});
    auto result = New<FCatchCreatureResult>();
    result->ballType = ball;
    result->creature = encounter.creature.type;
    // Worked out while the food still counts; a creature that breaks free loses it below.
    result->catchChance = CatchChance(call, encounter, ball, quality, spin);
    // Empty loot for throws that win nothing; Reward puts the real loot in its place.
    result->loot = New<FLoot>();
    result->levelUpLoot = New<FLoot>();
    // A negative quality is a miss. It returns before the forced outcome is read, so that outcome
    // waits for the next hit, and a miss can't make the creature run.
    if (quality < 0) {
        result->avaUpdate = BuildAvaUpdate(call);
        return result;
    }
    // Taken and cleared in one step, so it holds for a single hit.
    std::string forced = std::exchange(encounters.forced, {});
    // The escape is rolled only after a failed catch: with a catch chance of 0.6 and a fleeChance
    // of 0.25, a hit ends in an escape 0.4 * 0.25 = 10 times in 100 and in breaking free 30 times.
    // A forced outcome skips both rolls, but a first creature breaks free even when "run" is
    // forced.
    const bool caught = forced.empty() ? call.random.Chance(result->catchChance) : forced == "caught";
    if (caught) {
        result->caught = true;
        // Must come before TakeOffTheMap, which destroys the encounter that this reads.
        Reward(call, encounter, quality, spin, *result);
        TakeOffTheMap(call, id);
    } else if (!encounter.first && (forced == "run" || (forced.empty() && call.random.Chance(Rules().fleeChance)))) {
        result->runAway = true;
        // It leaves the map either way; the first escape may be undone by a video, so until the player confirms it
        // the creature waits for one.
        result->canBeReturned = encounter.ranAway = !encounter.wonBack;
        // After the first escape the encounter stays open, for Continue to win the creature back
        // or Confirm to let it go. After the second it is removed at once.
        if (result->canBeReturned)
            call.Own<PlayerWorld>().taken.insert(id);
        else
            TakeOffTheMap(call, id);
    } else {
        result->catching = SceneFor(call, encounter);
        encounter.food.reset(); // the food is used up by the ball that it broke out of
    }
    // Built last, so that it includes the spent ball and whatever the catch has paid.
    result->avaUpdate = BuildAvaUpdate(call);
    return result;
}

// Leaves the encounter open on purpose of the flow: StartCatching with the same id resumes it as
// it was.
void StopCatching(Call&, std::string) {}

Ptr<FCatchCreatureResult> Confirm(Call& call, std::string id) {
    // Removes the encounter that an escape left waiting, so a later Continue for this id is
    // refused with CREATURE_NOT_FOUND.
    TakeOffTheMap(call, id);
    auto result = New<FCatchCreatureResult>();
    result->avaUpdate = BuildAvaUpdate(call);
    result->loot = New<FLoot>();
    result->levelUpLoot = New<FLoot>();
    return result;
}

Ptr<FCatchCreatureResult> Continue(Call& call, std::string id) {
    Encounter& encounter = call.Own<Encounters>().Find(id);
    // Only an escaped creature can be won back. The flag is cleared below, so a repeated request
    // is refused.
    if (!encounter.ranAway) throw Refusal("CREATURE_NOT_FOUND");
    encounter.ranAway = false;
    // Makes the next escape final. The id stays among the taken ones, so the creature can be
    // reached only through its open encounter.
    encounter.wonBack = true;
    auto result = New<FCatchCreatureResult>();
    result->catching = SceneFor(call, encounter);
    result->avaUpdate = BuildAvaUpdate(call);
    result->loot = New<FLoot>();
    result->levelUpLoot = New<FLoot>();
    return result;
}

void OpenWild(Call& call, Words& words) {
    Encounter encounter;
    encounter.id = words.Next();
    // The optional words are recognized only in this order; one out of place would be read as the
    // species.
    const bool ancient = words.Accept("ancient");
    const bool aggressive = words.Accept("aggressive");
    const bool calm = words.Accept("calm");
    const auto type = words.Member<CreatureType>();
    // The wild level is drawn even if the control names a level, because the argument is evaluated
    // either way. A run with fixed dice therefore advances the same in both cases.
    encounter.creature = MakeCreature(type, words.IntOr(WildLevel(call)), call.random);
    encounter.creature.ancient = ancient;
    encounter.aggressive = aggressive;
    encounter.calm = calm;
    Encounters& encounters = call.Own<Encounters>();
    // An encounter already open under this id is replaced, together with its food and escapes.
    encounters.Remove(encounter.id);
    encounters.open.push_back(std::move(encounter));
    call.Own<Bestiary>().seen.insert(type);
}

void ForceThrow(Call& call, Words& words) {
    const std::string outcome = words.Next();
    // Throw compares only with "caught" and "run" and treats any other word as breaking free, so a
    // misspelt one has to be stopped here.
    if (outcome != "caught" && outcome != "free" && outcome != "run")
        throw CommandError("the outcomes are caught, free and run");
    call.Own<Encounters>().forced = outcome;
}

} // namespace

void RegisterCatching(Features& features) {
    features.On(Methods::GamePlayService::StartCatchingCreature, StartCatching);
    features.On(Methods::GamePlayService::FeedCreature, Feed);
    features.On(Methods::GamePlayService::TryCatchCreature, Throw);
    features.On(Methods::GamePlayService::StopCatchingCreature, StopCatching);
    features.On(Methods::GamePlayService::ConfirmRunAwayCreature, Confirm);
    features.On(Methods::GamePlayService::ContinueCatchRunAwayCreature, Continue);
    // The id needn't belong to a creature on the map, since StartCatching looks among the open
    // encounters first.
    features.AddControl("wild ID [ancient] [aggressive] [calm] SPECIES [LEVEL]",
                        "a wild creature that can be caught under that id", OpenWild);
    features.AddControl("next-throw OUTCOME", "caught, free or run, in place of the dice, for the next hit",
                        ForceThrow);
}

} // namespace sandbox
