// What stands between the streets: houses, squares, schools and parks.
#pragma once

#include "sandbox/town/Plan.h"
#include "sandbox/town/River.h"

namespace sandbox {

// A plot is a convex ring of positive area that runs along the middle of its streets.

/// The direction of the plot's longest side, of length 1.
Point LongestSide(const Path& plot);
bool IsClearOf(const River& river, const Path& plot);

void BuildBlock(Plan& plan, const River& river, const Path& plot, Dice& dice);
void BuildPark(Plan& plan, const Path& plot, Dice& dice);

} // namespace sandbox
