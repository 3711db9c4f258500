// The table of species, which the art is drawn from too.
#pragma once

#include "sandbox/Prelude.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sandbox {

struct Species {
    CreatureType type{};
    ElementType element{};
    int tier = 1;
    int index = 0;                    ///< its place in the bestiary
    std::vector<CreatureType> family; ///< each evolves into the next
    std::string season;               ///< empty for those of the whole year
    bool builtIn = false;             ///< its model needs no download

    CreatureType Candy() const { return family.front(); }
    std::optional<CreatureType> Evolution() const;
};

/// In the order of the bestiary.
std::span<const Species> AllSpecies();
const Species& SpeciesOf(CreatureType type);

} // namespace sandbox
