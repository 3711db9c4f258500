// Cuts polygons into triangles, within a bound on the work that one tile may cause.
#pragma once

#include "map/tile/Paths.h"

#include <cstdint>
#include <span>
#include <vector>

namespace maps {

struct Triangles {
    Path points;
    std::vector<uint32_t> indices; ///< three a triangle, each of positive area
};

class Triangulator {
public:
    /// Fills what lies inside an odd number of the rings, which may cross. Gives nothing for a hopeless tangle, or once
    /// the work is spent.
    Triangles Fill(std::span<const Path> rings);

private:
    bool CanAfford(std::span<const Path> rings);

    int64_t _workLeft = 20'000'000; ///< in comparisons of two edges; a dense tile takes well under a hundredth
};

} // namespace maps
