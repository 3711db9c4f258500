// The address of a map tile, and the web-mercator square that tiles divide.
#pragma once

#include <glm/glm.hpp>

#include <compare>
#include <string>

namespace maps {

inline constexpr double earthRadius = 6'371'000; ///< metres
inline constexpr int maxZoom = 24;

/// A point of the projected world: x from 0 at 180° west to 1 at 180° east, y from 0 in the north to 1 in the south.
using MercatorPoint = glm::dvec2;

/// Ground metres that the width of the whole projected world stands for at the row `mercatorY`.
double MetresAround(double mercatorY);

/// x grows eastward and y southward, with 2^zoom tiles a side.
struct TileId {
    int x = 0, y = 0, zoom = 0;

    /// Columns wrap around the Earth; rows stop at the edge of the projection.
    static TileId Containing(MercatorPoint point, int zoom);

    bool IsValid() const;
    /// The point at a share of the tile's width and height, from its north-west corner.
    MercatorPoint PointAt(glm::dvec2 share) const;
    MercatorPoint Center() const { return PointAt({0.5, 0.5}); }
    /// Ground metres, measured through its centre.
    double SideLength() const;
    double DiagonalLength() const;

    /// "all/ZOOM/X/Y.mvt", its place below a tile server's address or a folder of tiles.
    std::string Path() const;

    auto operator<=>(const TileId&) const = default;
};

} // namespace maps
