// How walked distances are written for the player.
#pragma once

#include <string>

namespace KorvelithGo::Distances {

/// Kilometres, computed in single precision and rounded to two decimals with halves to even: 12345 m gives 12.35.
double AccountKilometres(float metres);

} // namespace KorvelithGo::Distances
