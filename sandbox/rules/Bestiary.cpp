/*
 * Keeps a player's record of species and turns it into the messages of the creadex. Build goes
 * through the species table and has BuildEntry join each species' fixed data with the player's
 * sets.
 */
#include "sandbox/rules/Bestiary.h"

#include "protocol/messages/FCreadex.h"
#include "sandbox/rules/Species.h"

namespace sandbox {

// Owning a species also counts as having seen it. The index operator starts a new species at zero,
// so its first creature makes the count 1.
void Bestiary::MarkOwned(CreatureType type, bool isAncient) {
    seen.insert(type);
    ++owned[type];
    if (isAncient) ancient.insert(type);
}

Ptr<FCreadexEntry> Bestiary::BuildEntry(CreatureType type) const {
    const Species& species = SpeciesOf(type);
    const auto entry = New<FCreadexEntry>();
    entry->name = type;
    entry->element = species.element;
    entry->tier = species.tier;
    entry->seen = seen.contains(type);
    entry->caughtQuantity = owned.contains(type) ? owned.at(type) : 0;
    entry->hasAncient = ancient.contains(type);
    entry->hasGolden = golden.contains(type);

    entry->chain.emplace();
    // Each relative is looked up by its own type, so one entry can mix caught and uncaught links.
    for (const CreatureType relative : species.family) {
        const Ptr<FCreadexChain>& link = entry->chain->emplace_back(New<FCreadexChain>());
        link->creature = relative;
        link->tier = SpeciesOf(relative).tier;
        link->seen = seen.contains(relative);
        link->caught = owned.contains(relative);
        link->ancient = ancient.contains(relative);
    }
    return entry;
}

Ptr<FCreadex> Bestiary::Build() const {
    const auto creadex = New<FCreadex>();
    for (const Species& species : AllSpecies())
        creadex->entries.push_back(BuildEntry(species.type));
    return creadex;
}

} // namespace sandbox
