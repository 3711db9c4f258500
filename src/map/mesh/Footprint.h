// The outlines of buildings, made plain enough to carry a roof.
#pragma once

#include "map/tile/Paths.h"

#include <optional>
#include <vector>

namespace maps {

/// Cuts off bays, porches and points that bend nothing, but leaves at least four corners.
Path WithoutSmallCorners(Path ring);

/// The rings with every side moved inward by `distance`, corner for corner. Nothing when a side would turn round or run
/// into another, or when there are too many sides to tell.
std::optional<std::vector<Path>> Inset(const std::vector<Path>& rings, double distance);

} // namespace maps
