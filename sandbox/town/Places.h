// The places of a tile where something of the game could stand.
#pragma once

#include "map/Coordinates.h"
#include "map/tile/VectorTile.h"

#include <string>
#include <vector>

namespace sandbox {

/// Metres that street spots keep between them, also from one tile to the next.
inline constexpr double streetSpotSpacing = 30;

struct Place {
    maps::Coordinates coords;
    std::string kind; ///< "fountain", "library"...; for a street spot "major_road", "minor_road" or "path"
    std::string name; ///< of the point of interest or the street; may be empty
};

/// Both lists are in the same order on every call, and hold only places inside the tile.
struct Places {
    std::vector<Place> pointsOfInterest; ///< in a real town centre they may be only metres apart
    std::vector<Place> streetSpots;      ///< on streets and paths that one can walk
};

Places FindPlaces(const maps::VectorTile& contents, maps::TileId tile);

} // namespace sandbox
