// A position in degrees, with the arithmetic of distances and web-mercator tiles.
#pragma once

#include "map/Coordinates.h"
#include "protocol/gen/GeoCoordsBase.h"
#include "protocol/messages/Tile.h"

namespace KorvelithGo {

class GeoCoords final : public Gen::GeoCoordsBase {
public:
    static constexpr int EARTH_RADIUS = 6'371'000; ///< metres
    /// (0, 0), which is sent for a missing position. It is shared: do not edit it.
    static const Ptr<GeoCoords> UNKNOWN;

    GeoCoords() = default;
    GeoCoords(double north, double east);

    static Ptr<GeoCoords> of(const std::optional<maps::Coordinates>& coordinates);
    maps::Coordinates toGroundLevel() const { return {latitude, longitude}; }

    static double toRadians(double angdeg);
    /// Metres along the great circle.
    double distanceTo(const GeoCoords& other) const;
    /// Metres. Defined in game/world, which knows the player's position.
    double DistanceToCurrentLocation() const;

    /// Neither wraps; they saturate off the map, and are 0 for a position that is no number.
    int tileX(int zoom) const;
    int tileY(int zoom) const;
    /// At the zoom of its latitude's band.
    Ptr<Tile> toTile() const;

    static GeoCoords topLeftOf(int x, int y, int zoom);
    static GeoCoords centerOf(int x, int y, int zoom);

    /// The tiles that come nearer than `range` metres, column by column. Throws when that is over 49 tiles a side.
    std::vector<maps::TileId> tilesInRangeMeters(double range, int zoom) const;
    /// In tiles; the point is given from the centre of square (0, 0).
    static double distanceSqToNearestPointInSquare(double fromX, double fromY, int squareX, int squareY);

    std::string ToString() const override;
    std::string ToUserString() const;
};

} // namespace KorvelithGo
