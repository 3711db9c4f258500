// From a row of the table to the finished model, with the data that the game reads from it.
#pragma once

#include "tools/art/Model.h"
#include "tools/art/creatures/Species.h"

namespace art {

Model MakeCreature(const Species& species);
Color ElementColor(std::string_view element);

} // namespace art
