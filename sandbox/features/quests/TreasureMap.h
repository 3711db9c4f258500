// The treasure map of the weekly quest: nine pictures of the streets, water and parks around the treasure, drawn from
// the same tiles that the client's map shows, with a cross where the treasure lies.
#pragma once

#include "map/Coordinates.h"
#include "sandbox/town/TileSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

/// A 3 by 3 grid of square cells: fragment 0 is the south-west cell, 2 the south-east, 6 the north-west.
struct TreasureGrid {
    maps::Coordinates center; ///< of the middle cell
    double cellMetres = 0;

    /// The fragment whose cell holds `place`; none outside the grid.
    std::optional<int> FragmentAt(const maps::Coordinates& place) const;
};

/// An SVG picture of the fragment's cell, `pixels` wide and high, with the cross when the treasure lies in it.
std::string DrawFragment(const TileSource& tiles, const TreasureGrid& grid, int fragment,
                         const maps::Coordinates& treasure, int pixels);

} // namespace sandbox
