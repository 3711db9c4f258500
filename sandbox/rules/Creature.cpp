/*
 * Draws new creatures and works out everything the client is told about one. A Creature holds only
 * its own traits; Describe joins them with the species table and the rules of the data file, and
 * computes strength, skills and prospects afresh on each call. Changed rules data therefore
 * changes existing creatures too, without touching their stored state.
 */
#include "sandbox/rules/Creature.h"

#include "protocol/messages/FUserCreature.h"
#include "sandbox/rules/Species.h"
#include "sandbox/store/Tables.h"

#include <cmath>

namespace sandbox {
namespace {

using engine::RoundToInt;

struct Skill {
    std::string name;
    float power = 1;  ///< scales the damage
    float energy = 0; ///< gained a second by a main skill; the segments of a charged one

    void Fields(auto&& field) {
        field("name", name);
        field("power", power);
        field("energy", energy);
    }
};

struct CreatureRules {
    static constexpr std::string_view file = "sandbox/creatures.json";

    std::map<int, float> statByTier;
    float speciesLean = 0; ///< how far a species may trade attack for stamina, as a fraction
    int mostTalent = 0;
    float ancientFactor = 1;
    int fullGrownLevel = 1;
    float healthPerStamina = 1, damagePerAttack = 1, combatPowerFactor = 1;
    float mostBornResist = 0, mostResist = 0;
    int dustPerLevel = 0, levelsPerCandy = 1;
    // Keyed by the tier of the creature that evolves, not of what it becomes.
    std::map<int, int> evolutionCandiesByTier;
    std::map<ElementType, std::vector<Skill>> mainSkills, chargedSkills;

    void Fields(auto&& field) {
        field("statByTier", statByTier);
        field("speciesLean", speciesLean);
        field("mostTalent", mostTalent);
        field("ancientFactor", ancientFactor);
        field("fullGrownLevel", fullGrownLevel);
        field("healthPerStamina", healthPerStamina);
        field("damagePerAttack", damagePerAttack);
        field("combatPowerFactor", combatPowerFactor);
        field("mostBornResist", mostBornResist);
        field("mostResist", mostResist);
        field("dustPerLevel", dustPerLevel);
        field("levelsPerCandy", levelsPerCandy);
        field("evolutionCandiesByTier", evolutionCandiesByTier);
        field("mainSkills", mainSkills);
        field("chargedSkills", chargedSkills);
    }
};

const CreatureRules& Rules() {
    return Table<CreatureRules>();
}

/// The share of its stats that a creature has at a level. Combat power, the product of two, then grows evenly.
float GrowthAt(int level) {
    // The head start keeps low levels from being too weak. With a full-grown level of 40, level 19
    // has sqrt(21/42), about 0.71 of its stats and so half the combat power; level 40 has exactly
    // 1, and higher levels exceed it.
    constexpr int headStart = 2;
    return std::sqrt(float(level + headStart) / float(Rules().fullGrownLevel + headStart));
}

void FillStrength(FUserCreature& message, const Creature& creature, const Species& species) {
    // The generator is seeded with the candy type, so the lean is the same on every call and for
    // all species that share a candy. Drawing from a running generator here would change a
    // creature's strength each time it is described.
    const float lean = engine::Random(uint64_t(species.Candy())).Range(-1, 1) * Rules().speciesLean;
    const float base = Rules().statByTier.at(species.tier) * (creature.ancient ? Rules().ancientFactor : 1);
    // What attack gains, stamina loses: a base of 100 and a lean of 0.1 give 110 and 90. Talents
    // are added after rounding, so neither the lean nor the ancient factor scales them.
    message.attackValue = RoundToInt(base * (1 + lean)) + creature.attackTalent;
    message.staminaValue = RoundToInt(base * (1 - lean)) + creature.staminaTalent;

    const float growth = GrowthAt(creature.level);
    const float attack = float(message.attackValue) * growth, stamina = float(message.staminaValue) * growth;
    message.cp = message.baseCp = RoundToInt(attack * stamina * Rules().combatPowerFactor);
    message.totalHp = std::round(stamina * Rules().healthPerStamina);
    // Health is stored as a fraction, so a creature that gains a level keeps the same share of its
    // larger total.
    message.hp = message.totalHp * creature.health;
    message.dps = attack * Rules().damagePerAttack;
}

const Skill& SkillAt(const std::vector<Skill>& skills, int place) {
    // Wrapping keeps stored places valid when a list in the data file gets shorter: place 4 in a
    // list of 3 gives skill 1. The list must hold at least one skill, as the remainder by zero is
    // undefined.
    return skills.at(size_t(place) % skills.size());
}

void FillSkills(FUserCreature& message, const Creature& creature, ElementType element) {
    const Skill& main = SkillAt(Rules().mainSkills.at(element), creature.mainSkill);
    message.mainSkill = main.name;
    message.mainSkillDps = message.dps * main.power;
    message.mainSkillEps = main.energy;
    const Skill& charged = SkillAt(Rules().chargedSkills.at(element), creature.chargedSkill);
    message.chargedSkill = charged.name;
    message.chargedSkillDps = message.dps * charged.power;
    message.chargedSegments = RoundToInt(charged.energy);
}

void FillProspects(FUserCreature& message, const Creature& creature, const Species& species, int levelCap) {
    message.improvable = creature.level < levelCap;
    // The price is that of the level to be reached, so a creature of level 1 pays twice
    // dustPerLevel. Costs are filled in even at the level cap; `improvable` tells whether they
    // apply.
    message.improveDustCost = Rules().dustPerLevel * (creature.level + 1);
    // Whole division makes the price rise in steps: with 5 levels per candy, levels 1 to 4 cost
    // one candy and 5 to 9 cost two.
    message.improveCandiesCost = 1 + creature.level / Rules().levelsPerCandy;
    // A species without an evolution needs no price for its tier; for one that evolves, a tier
    // absent from the table throws.
    if (const std::optional<CreatureType> next = species.Evolution())
        message.possibleEvolutions[*next] = Rules().evolutionCandiesByTier.at(species.tier);
    message.hasMaxResist = creature.resist >= Rules().mostResist;
}

} // namespace

Creature MakeCreature(CreatureType type, int level, engine::Random& random) {
    const ElementType element = SpeciesOf(type).element;
    // Braced initializers run from left to right, so the order of the fields is the order of the
    // draws. Reordering them, or adding a draw in between, gives other creatures for the same
    // seed. The upper bound of Int is exclusive, hence the + 1 for talents. The resistance is
    // rounded to hundredths, so 0.1234 becomes 0.12.
    return {.type = type,
            .level = std::max(level, 1),
            .attackTalent = random.Int(0, Rules().mostTalent + 1),
            .staminaTalent = random.Int(0, Rules().mostTalent + 1),
            .mainSkill = random.Int(0, int(Rules().mainSkills.at(element).size())),
            .chargedSkill = random.Int(0, int(Rules().chargedSkills.at(element).size())),
            .resistFor = random.Pick(EnumValues<ElementType>()),
            .resist = std::round(random.Range(0, Rules().mostBornResist) * 100) / 100,
            .isAttacker = random.Chance(0.5f)};
}

Ptr<FUserCreature> Describe(const Creature& creature, int levelCap) {
    const Species& species = SpeciesOf(creature.type);
    const auto message = New<FUserCreature>();
    message->name = species.type;
    message->elementType = species.element;
    message->tier = species.tier;
    message->candyType = species.Candy();
    message->creadexIndex = species.index;

    message->id = creature.id;
    message->alias = creature.alias;
    message->level = creature.level;
    message->ancient = creature.ancient;
    message->resistFor = creature.resistFor;
    message->resist = creature.resist;
    message->isAttacker = creature.isAttacker;
    message->group = creature.group;
    message->gotchaTime = creature.caught;
    message->permanent = creature.permanent;
    message->isArenaDefender = creature.defendsArena;
    message->isLibraryDefender = creature.defendsLibrary;

    // FillStrength must come before FillSkills, which multiplies the `dps` that it writes.
    FillStrength(*message, creature, species);
    FillSkills(*message, creature, species.element);
    FillProspects(*message, creature, species, levelCap);
    return message;
}

} // namespace sandbox
