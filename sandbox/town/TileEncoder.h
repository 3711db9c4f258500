// Writes features in the vector tile format.
#pragma once

#include "map/tile/VectorTile.h"

#include <string>

namespace sandbox {

/// Points move to the format's grid, 4096 to a side; a path that collapses there is left out.
std::string EncodeTile(const maps::VectorTile& tile);

} // namespace sandbox
