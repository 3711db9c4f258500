/*
 * Flattens the families of a data file into one list of species in the file's order. The list is
 * read at the first use and then shared by all lookups, which search it from the front.
 */
#include "sandbox/rules/Species.h"

#include "sandbox/store/Tables.h"

#include <algorithm>

namespace sandbox {
namespace {

struct Stage {
    CreatureType type{};
    int tier = 1;

    void Fields(auto&& field) {
        field("type", type);
        field("tier", tier);
    }
};

struct Family {
    ElementType element{};
    std::string season;
    bool builtIn = false;
    std::vector<Stage> stages;

    void Fields(auto&& field) {
        field("element", element);
        field("season", season);
        field("builtIn", builtIn);
        field("stages", stages);
    }
};

std::vector<Species> ReadSpecies() {
    std::vector<Species> all;
    for (const Family& family : ReadTable<std::vector<Family>>("creatures/families.json", Match::Loose)) {
        // Gathered in full first, because each species carries its whole family, later stages
        // included.
        std::vector<CreatureType> members;
        for (const Stage& stage : family.stages)
            members.push_back(stage.type);
        // The index is the list's size before the push: a first family of three takes 0 to 2, and
        // the next starts at 3.
        for (const Stage& stage : family.stages)
            all.push_back(
                {stage.type, family.element, stage.tier, int(all.size()), members, family.season, family.builtIn});
    }
    return all;
}

} // namespace

std::optional<CreatureType> Species::Evolution() const {
    // In a family of A, B and C, B gives C, and C gives nothing. The type must be in its own
    // family, as a failed find plus one would lie past the end.
    const auto next = std::ranges::find(family, type) + 1;
    return next == family.end() ? std::nullopt : std::optional(*next);
}

std::span<const Species> AllSpecies() {
    static const std::vector<Species> all = ReadSpecies();
    return all;
}

const Species& SpeciesOf(CreatureType type) {
    const std::span<const Species> all = AllSpecies();
    const auto found = std::ranges::find(all, type, &Species::type);
    if (found == all.end()) throw DataError(fmt::format("{} is in no family", type));
    return *found;
}

} // namespace sandbox
