// What the player spends on a creature and what it gives: power-ups and evolutions for dust and candies, potions,
// resistance bought with three sacrifices, and a library's remaster of a skill or specialization.

#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FResistModifyDetails.h"
#include "protocol/messages/FResistModifyResult.h"
#include "protocol/messages/FUserCreature.h"
#include "protocol/messages/FUserCreatureUpdate.h"
#include "sandbox/features/Arenas.h"
#include "sandbox/rules/Bestiary.h"
#include "sandbox/rules/Player.h"
#include "sandbox/rules/Species.h"
#include "sandbox/rules/Storage.h"
#include "sandbox/rules/Updates.h"
#include "sandbox/store/Tables.h"

#include <cmath>
#include <set>

namespace sandbox {
namespace {

// Serves the client's requests to improve, heal and alter creatures that the player already holds.
// A request finds the creature in the storage, refuses what its state doesn't allow, takes the
// price, changes the creature in place and describes it anew for the reply. Refusals come before
// the price, so a refused request costs nothing. Amounts, chances and waits come from one table of
// rules, while the wait between remasters is kept per player.
struct CareRules {
    static constexpr std::string_view file = "sandbox/care.json";

    int experiencePerPowerUp = 0, experiencePerEvolution = 0;
    std::map<ItemType, float> healByPotion;     ///< hit points
    std::map<ItemType, float> lifeByPotion;     ///< the share of full health that a resurrection gives back
    float resistGainMin = 0, resistGainMax = 0; ///< fractions added to the current resistance
    float resistChance = 1;                     ///< that a change raises the value at all
    int remasterWaitSeconds = 0;                ///< between two remasters at the player's libraries

    void Fields(auto&& field) {
        field("experiencePerPowerUp", experiencePerPowerUp);
        field("experiencePerEvolution", experiencePerEvolution);
        field("healByPotion", healByPotion);
        field("lifeByPotion", lifeByPotion);
        field("resistGainMin", resistGainMin);
        field("resistGainMax", resistGainMax);
        field("resistChance", resistChance);
        field("remasterWaitSeconds", remasterWaitSeconds);
    }
};

/// The libraries that a player holds, as far as a remaster needs them: one at least, and its wait since the last.
struct Libraries {
    static constexpr std::string_view key = "libraries";

    // Only compared with zero: holding three libraries gives no more remasters than holding one,
    // since they share a single wait.
    int held = 0;
    int64_t nextRemaster = 0; ///< milliseconds since 1970

    void Fields(auto&& field) {
        field("held", held);
        field("nextRemaster", nextRemaster);
    }
};

const CareRules& Rules() {
    return Table<CareRules>();
}

/// The most resistance a creature may have: what `hasMaxResist` tells the client.
float MostResist(Call& call, const Creature& creature) {
    // Works on a copy, so the stored creature keeps its value. The resistance climbs from 0 in
    // steps of 0.01 until the description reports the maximum: if that happens at 0.30, about
    // thirty steps are taken, each with a full description.
    Creature probe = creature;
    for (probe.resist = 0; probe.resist < 1 && !Describe(call, probe)->hasMaxResist; probe.resist += 0.01f) {
    }
    // If the flag never shows, the loop ends at 1 or slightly past it, as the float steps add up
    // inexactly; the result is held to 1.
    return std::min(probe.resist, 1.f);
}

// Rounds to two decimals: 0.237 becomes 23.7, then 24, then 0.24.
float Hundredths(float value) {
    return std::round(value * 100) / 100;
}

// Shared by power-ups, evolutions and resistance changes. A creature that is both dead and
// defending is refused as dead.
void RefuseDeadOrDefending(const Creature& creature) {
    if (creature.health <= 0) throw Refusal("CREATURE_IS_DEAD");
    if (creature.defendsArena) throw Refusal("CREATURE_IS_ARENA_DEFENDER");
}

// Call it after the price is taken and the gains are given: the player's update is built here and
// shows the state at this moment. A null bestiary means that the reply carries none.
Ptr<FUserCreatureUpdate> Reply(Call& call, const Creature& creature, const Gains& gains, Ptr<FCreadex> creadex) {
    const auto reply = New<FUserCreatureUpdate>();
    reply->creature = Describe(call, creature);
    reply->loot = gains.loot;
    reply->levelUpLoot = gains.levelUpLoot;
    reply->creadex = std::move(creadex);
    reply->avaUpdate = BuildAvaUpdate(call);
    return reply;
}

Ptr<FUserCreatureUpdate> PowerUp(Call& call, std::string creatureId) {
    Creature& creature = call.Own<Storage>().Find(creatureId);
    RefuseDeadOrDefending(creature);
    const Ptr<FUserCreature> now = Describe(call, creature);
    if (!now->improvable) throw Refusal("CREATURE_HAS_MAX_LEVEL");
    // The price comes from the description made before the level rises, so it is the price of
    // leaving the current level.
    Take(call, {.dust = now->improveDustCost, .candies = {{now->candyType, now->improveCandiesCost}}});
    ++creature.level;
    // The reply describes this copy, so it doesn't lean on the reference into the storage once
    // Give has run.
    const Creature raised = creature;
    // Give runs as an argument, before the body of Reply, so the update already counts the new
    // experience.
    return Reply(call, raised, Give(call, {.experience = Rules().experiencePerPowerUp}), nullptr);
}

/// A species that the player never owned before comes with the whole new bestiary.
Ptr<FUserCreatureUpdate> Evolve(Call& call, std::string creatureId, CreatureType toType) {
    Creature& creature = call.Own<Storage>().Find(creatureId);
    RefuseDeadOrDefending(creature);
    const Ptr<FUserCreature> now = Describe(call, creature);
    // The description lists the species that this creature may become, each with its price in
    // candies. A species outside that list is refused, whatever the client asks for.
    const auto price = now->possibleEvolutions.find(toType);
    if (price == now->possibleEvolutions.end()) throw Refusal("BAD_REQUEST");
    Take(call, {.candies = {{now->candyType, price->second}}});
    creature.type = toType;
    // The hooks and Give run after this point; the reply uses the copy and not the reference into
    // the storage.
    const Creature evolved = creature;
    Bestiary& bestiary = call.Own<Bestiary>();
    // Must be read before MarkOwned, after which the species would count as owned and neither the
    // hooks nor the bestiary would follow.
    const bool firstOfKind = !bestiary.owned.contains(toType);
    bestiary.MarkOwned(toType, evolved.ancient);
    if (firstOfKind)
        for (const auto& hook : call.game.features.onNewKindOwned)
            hook(call, toType);
    const Gains gains = Give(call, {.experience = Rules().experiencePerEvolution});
    return Reply(call, evolved, gains, firstOfKind ? bestiary.Build() : nullptr);
}

/// The creature's hit points afterwards.
float UsePotion(Call& call, ItemType type, std::string creatureId) {
    const bool heal = ItemTypeEx::IsHeal(type);
    if (!heal && !ItemTypeEx::IsResurrection(type)) throw Refusal("BAD_REQUEST");
    Creature& creature = call.Own<Storage>().Find(creatureId);
    // Health is a share from 0 to 1. Healing needs a creature that is alive and not at full
    // health; resurrection needs a dead one. Both are checked before the potion is taken.
    if (heal && (creature.health <= 0 || creature.health >= 1)) throw Refusal("BAD_REQUEST");
    if (!heal && creature.health > 0) throw Refusal("BAD_REQUEST");
    Take(call, {.items = {{type, 1}}});
    const float totalHp = Describe(call, creature)->totalHp;
    // The table gives hit points, so they are divided by the total to get a share: 20 points on a
    // creature of 80 add 0.25, and health of 0.9 would stop at 1. The lower limit of 1 keeps the
    // division away from zero. Either kind of potion needs its entry in the table, because at
    // throws without one.
    if (heal)
        creature.health = std::min(1.f, creature.health + Rules().healByPotion.at(type) / std::max(totalHp, 1.f));
    else
        creature.health = Rules().lifeByPotion.at(type);
    return Describe(call, creature)->hp;
}

// A sacrifice must be of the element that the master resists and of the master's tier. It must
// also be free of other use: in no group, defending nothing and not permanent. Its health doesn't
// matter, so dead creatures qualify. The master never counts as its own sacrifice.
bool IsSacrifice(const Creature& master, const Creature& candidate) {
    return candidate.id != master.id && SpeciesOf(candidate.type).element == master.resistFor &&
           SpeciesOf(candidate.type).tier == SpeciesOf(master.type).tier && candidate.group == 0 &&
           !candidate.defendsArena && !candidate.defendsLibrary && !candidate.permanent;
}

// Both the preview and the change itself use this range, so the player is shown the limits that
// the draw will have. Each end is capped: with a resistance of 0.10, gains of 0.02 to 0.05 and a
// maximum of 0.13, the offer is 0.12 to 0.13.
Ptr<FResistModifyDetails> Offer(Call& call, const Creature& creature) {
    const float most = MostResist(call, creature);
    const auto offer = New<FResistModifyDetails>();
    offer->tier = SpeciesOf(creature.type).tier;
    offer->resultResistMin = Hundredths(std::min(creature.resist + Rules().resistGainMin, most));
    offer->resultResistMax = Hundredths(std::min(creature.resist + Rules().resistGainMax, most));
    // Counts every creature that qualifies, which may be more than the three that one change uses.
    offer->matchingCreatures = int(std::ranges::count_if(
        call.Own<Storage>().creatures, [&](const Creature& each) { return IsSacrifice(creature, each); }));
    return offer;
}

Ptr<FResistModifyDetails> ResistDetails(Call& call, std::string creatureId) {
    return Offer(call, call.Own<Storage>().Find(creatureId));
}

Ptr<FResistModifyResult> ModifyResist(Call& call, std::string creatureId, OrderedSet<std::string> sacrificeIds) {
    Storage& storage = call.Own<Storage>();
    // A copy, because the erasure below moves creatures within the storage and would leave a
    // reference pointing at another one.
    const Creature master = storage.Find(creatureId);
    RefuseDeadOrDefending(master);
    if (Describe(call, master)->hasMaxResist) throw Refusal("RESIST_ALREADY_MAX_REACHED");
    Require(sacrificeIds.size() == 3);
    // All three are checked before any is erased, so one bad id leaves the storage as it was.
    for (const std::string& id : sacrificeIds)
        if (!IsSacrifice(master, storage.Find(id))) throw Refusal("BAD_REQUEST");
    const Ptr<FResistModifyDetails> offer = Offer(call, master);
    std::erase_if(storage.creatures, [&](const Creature& each) { return sacrificeIds.contains(each.id); });

    // Looked up again after the erasure. It is still there, since IsSacrifice rejects the master's
    // own id.
    Creature& changed = storage.Find(creatureId);
    // The sacrifices are gone whether or not this succeeds; on a failure the resistance stays as
    // it was.
    const bool raised = call.random.Chance(Rules().resistChance);
    if (raised) changed.resist = Hundredths(call.random.Range(offer->resultResistMin, offer->resultResistMax));
    const auto result = New<FResistModifyResult>();
    // Carries whether the resistance was raised; the value itself is in the creature's
    // description.
    result->newResistValue = raised;
    result->creature = Describe(call, changed);
    // A new offer for the next change, counted from the new resistance and without the creatures
    // just spent.
    result->modifyDetails = Offer(call, changed);
    return result;
}

/// Another place in the element's list, never the same one.
int Redraw(Call& call, int place, int count) {
    // The step is from 1 to count - 1, so it never comes back to the same place: from place 4 of
    // 6, a step of 3 gives 7 % 6 = 1. With fewer than two places there is nowhere to go and the
    // place is returned unchanged.
    return count < 2 ? place : (place + call.random.Int(1, count)) % count;
}

/// A remaster happens at a library of the player's, which then rests a while: one held on the map, or one that the
/// control hands out.
void UseLibrary(Call& call) {
    // A library on the map is used first, and then the wait of those handed out by the control
    // isn't touched.
    if (LibraryReady(call)) return RestLibrary(call);
    Libraries& libraries = call.Own<Libraries>();
    // No library at all is a bad request; one that still rests asks the player to come back later.
    if (libraries.held <= 0) throw Refusal("BAD_REQUEST");
    if (call.now < libraries.nextRemaster) throw Refusal("TRY_AGAIN_LATER");
    libraries.nextRemaster = call.now + int64_t(Rules().remasterWaitSeconds) * 1000;
}

Ptr<FUserCreature> Remaster(Call& call, std::string creatureId, bool mainSkill) {
    Creature& creature = call.Own<Storage>().Find(creatureId);
    UseLibrary(call);
    const Ptr<FUserCreature> before = Describe(call, creature);
    // Different places may describe the same skill, so a new place alone isn't enough. The loop
    // draws again until the described skill differs from the first one, eight times at most.
    for (int tries = 0; tries < 8; ++tries) {
        // A reference to the stored field, so each draw is written to the creature at once and the
        // next draw starts from it.
        int& place = mainSkill ? creature.mainSkill : creature.chargedSkill;
        place = Redraw(call, place, 6);
        const Ptr<FUserCreature> after = Describe(call, creature);
        if ((mainSkill ? after->mainSkill : after->chargedSkill) !=
            (mainSkill ? before->mainSkill : before->chargedSkill))
            return after;
    }
    return nullptr; // the draw gave the skill it had
}

Ptr<FUserCreature> ChangeSpecialization(Call& call, std::string creatureId) {
    const std::vector<ArtifactName>& owned = BuildAvaUpdate(call)->artifacts;
    if (std::ranges::find(owned, ArtifactName::ARTIFACT_CHANGE_SPECIALIZATION_1) == owned.end())
        throw Refusal("BAD_REQUEST");
    Creature& creature = call.Own<Storage>().Find(creatureId);
    // Comes after the check for the artifact, so a player without it doesn't set the library
    // resting.
    UseLibrary(call);
    // A switch between two states: a second change brings the first specialization back.
    creature.isAttacker = !creature.isAttacker;
    return Describe(call, creature);
}

/// "wound SPECIES SHARE": the player's creatures of that species keep that share of their health; 0 is dead.
void Wound(Call& call, Words& words) {
    const auto type = words.Member<CreatureType>();
    const float share = float(words.Number());
    // Checked before the loop, so a share out of range changes no creature. The limits themselves
    // are allowed.
    if (share < 0 || share > 1) throw CommandError("the share is from 0 to 1");
    for (Creature& creature : call.Own<Storage>().creatures)
        if (creature.type == type) creature.health = share;
}

/// "resist SPECIES ELEMENT PERCENT": what the player's creatures of that species resist, and by how much.
void SetResistance(Call& call, Words& words) {
    const auto type = words.Member<CreatureType>();
    const auto element = words.Member<ElementType>();
    const int percent = words.Int();
    if (percent < 0 || percent > 100) throw CommandError("the percentage is from 0 to 100");
    for (Creature& creature : call.Own<Storage>().creatures)
        if (creature.type == type) {
            creature.resistFor = element;
            // Stored as a fraction: 35 percent becomes 0.35.
            creature.resist = float(percent) / 100;
        }
}

} // namespace

void RegisterCare(Features& features) {
    namespace UserCreatureService = Methods::UserCreatureService;
    features.On(UserCreatureService::EnhanceCreature, PowerUp);
    features.On(UserCreatureService::EvolveCreature, Evolve);
    features.On(UserCreatureService::UsePotion, UsePotion);
    features.On(UserCreatureService::GetResistDetails, ResistDetails);
    features.On(UserCreatureService::ModifyResist, ModifyResist);
    features.On(UserCreatureService::RemasterCreature, Remaster);
    features.On(UserCreatureService::ChangeCreatureSpecialization, ChangeSpecialization);
    features.AddControl("wound SPECIES SHARE", "leaves the player's creatures of that species that share of health",
                        Wound);
    // Replaces the whole record, so the wait also returns to 0 and a remaster is possible at once.
    // With 0 the player holds none.
    features.AddControl("hold-library [N]", "lets the player hold N libraries, 1 by default, ready for a remaster",
                        [](Call& call, Words& words) { call.Own<Libraries>() = {.held = words.IntOr(1)}; });
    features.AddControl("resist SPECIES ELEMENT PERCENT", "sets what the player's creatures of that species resist",
                        SetResistance);
}

} // namespace sandbox
