// What a player starts with.
#pragma once

#include "sandbox/Call.h"

namespace sandbox {

void OutfitBeginner(Call& call);
/// Makes the account a mid-level player with a figure, an alliance, goods and creatures.
void OutfitVeteran(Call& call);

} // namespace sandbox
