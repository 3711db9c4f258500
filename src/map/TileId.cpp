/*
 * Converts between points of the projected square and tile addresses, and measures tiles on the
 * ground, where the same tile size stands for fewer metres toward the poles.
 */
#include "map/TileId.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace maps {

double MetresAround(double mercatorY) {
    // At row 0.5, the equator, the divisor is cosh(0) = 1, which gives about 40,030 km; at row 0
    // it is about 11.6, which leaves some 3,450 km.
    return 2 * std::numbers::pi * earthRadius / std::cosh(std::numbers::pi * (1 - 2 * mercatorY));
}

TileId TileId::Containing(MercatorPoint point, int zoom) {
    zoom = std::clamp(zoom, 0, maxZoom);
    const int count = 1 << zoom;
    const auto index = [count](double share) { return std::clamp(engine::FloorToInt(share * count), 0, count - 1); };
    return {index(point.x - std::floor(point.x)), index(point.y), zoom};
}

bool TileId::IsValid() const {
    // The zoom is checked first, so that the shifts never run with a count out of range.
    return zoom >= 0 && zoom <= maxZoom && x >= 0 && y >= 0 && x < 1 << zoom && y < 1 << zoom;
}

MercatorPoint TileId::PointAt(glm::dvec2 share) const {
    return (glm::dvec2(x, y) + share) * std::ldexp(1.0, -zoom);
}

double TileId::SideLength() const {
    return std::ldexp(MetresAround(Center().y), -zoom);
}

double TileId::DiagonalLength() const {
    return SideLength() * std::numbers::sqrt2;
}

std::string TileId::Path() const {
    return fmt::format("all/{}/{}/{}.mvt", zoom, x, y);
}

} // namespace maps
