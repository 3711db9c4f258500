// A place on Earth, with the time and accuracy of the fix that reported it.
#pragma once

#include "engine/math/Math.h"
#include "map/TileId.h"

#include <optional>

namespace maps {

struct Coordinates {
    double latitude = 0, longitude = 0;       ///< degrees, north and east positive
    double altitude = 0;                      ///< metres
    double timestamp = 0;                     ///< seconds; 0 when it is no fix
    std::optional<double> horizontalAccuracy; ///< metres

    static Coordinates FromMercator(MercatorPoint point);
    static Coordinates CenterOf(TileId tile) { return FromMercator(tile.Center()); }
    /// The place under a world position.
    static Coordinates Of(engine::Vec3 worldPosition);

    /// Puts `origin` at the world's (0, 0, 0). One world unit is then one ground metre there, and north is +z.
    /// The origin, and so every conversion to or from the world, belongs to the main thread.
    static void SetWorldOrigin(const Coordinates& origin);
    /// World units that the side of a tile spans.
    static double WorldSizeOf(TileId tile);

    MercatorPoint ToMercator() const;
    TileId TileAt(int zoom) const { return TileId::Containing(ToMercator(), zoom); }
    Coordinates TileCenter(int zoom) const { return CenterOf(TileAt(zoom)); }

    /// The world position at `height` above the ground.
    engine::Vec3 convertCoordinateToVector(float height = 0) const;
    /// The world's x and z.
    glm::dvec2 ToPlanar() const;

    /// Metres along the great circle.
    double DistanceTo(const Coordinates& other) const;
    /// World units along the ground plane.
    double WorldDistanceTo(const Coordinates& other) const;
    /// The place so many ground metres away; meant for distances within a town.
    Coordinates Moved(double east, double north) const;

    /// Every number within 1e-10, the accuracies both absent or both present.
    bool operator==(const Coordinates& other) const;
};

} // namespace maps
