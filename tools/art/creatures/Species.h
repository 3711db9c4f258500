// A row of the creature table, with all that it takes over from its family and its earlier stages.
#pragma once

#include "tools/art/Basics.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Palette {
    Color coat, belly, accent, trim, eye;

    /// One of the five above, a common colour such as "gold", or six hexadecimal digits.
    Color Named(std::string_view name) const;
};

/// What fills one slot of a body. The table writes it as slot:kind/colour,colour*size; only the slot is a must.
struct Trait {
    std::string kind;
    std::string mainColor, secondColor;
    float size = 1;
};

struct Species {
    std::string type, name, element, plan;
    std::string family; ///< the type of its first stage
    bool builtIn = false;
    float growth = 0; ///< 0 for the youngest look, 1 for the most grown
    Palette colors;
    std::multimap<std::string, Trait, std::less<>> traits; ///< by slot
};

std::vector<Species> ParseFamilies(std::string_view json);
/// Each slot that `parts` names loses what it held; the kind "none" leaves it empty.
void SetTraits(Species& species, const std::string& parts);
Palette ParsePalette(const std::string& colors);

} // namespace art
