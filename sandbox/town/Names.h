// Invented names for the streets and sights of the generated town.
#pragma once

#include "map/tile/Dice.h"

#include <string>
#include <string_view>

namespace sandbox {

/// "Thistlewick Fountain", for the `thing` "Fountain".
std::string InventName(maps::Dice& dice, std::string_view thing);

} // namespace sandbox
