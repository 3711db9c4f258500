// The generated town, which covers the whole Earth and follows from its seed alone.
#pragma once

#include "map/TileId.h"
#include "map/tile/VectorTile.h"

#include <cstdint>

namespace sandbox {

/// Raise it with every change to what is generated, so that clients drop the tiles they have cached.
inline constexpr uint64_t townRevision = 1;
inline constexpr int minTownZoom = 13;

/// What lies in a valid tile of minTownZoom or more. Every tile is a window on the same town, whatever its zoom.
maps::VectorTile GenerateTown(uint64_t seed, maps::TileId tile);

} // namespace sandbox
