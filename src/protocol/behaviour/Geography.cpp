/*
 * Converts between degrees, map tiles and distances, using the Web Mercator grid in which each
 * zoom level doubles the tiles along a side. `Corner` turns tile numbers into degrees, and `tileX`
 * and `tileY` go the other way. The range search combines both with `distanceTo` to list the tiles
 * near a position. `Tile` addresses start at zoom 15 and are coarsened towards the poles.
 */
#include "engine/math/Math.h"
#include "protocol/Equality.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/GeoCoords.h"
#include "protocol/messages/GeoCoordsWithAccuracy.h"
#include "protocol/messages/Tile.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace KorvelithGo {
namespace {

using engine::TruncateToInt;
using std::numbers::pi;

constexpr int finestZoom = 15;
// An odd number, as the same count of tiles lies on either side of the middle one: 24 + 1 + 24.
constexpr int maxTilesASide = 49;
// Stands for an accuracy that the position did not report.
constexpr float noAccuracy = -1;

/// In doubles, so that the neighbour of a saturated tile number does not overflow.
GeoCoords Corner(double x, double y, int zoom) {
    // The inverse of the projection in `tileY`; the factor turns radians into degrees.
    return {std::atan(std::sinh(pi - y * pi / std::exp2(zoom - 1))) * 57.29577951308232,
            x * 360 / std::exp2(zoom) - 180};
}

// Signed distance along one axis, in tiles, where square n spans n - 0.5 to n + 0.5. From 0.2 to
// square 1 it is 0.2 - 1 + 0.5 = -0.3, the way to the edge at 0.5; inside the own square it is 0.
double DistanceToSquare(double from, int square) {
    const double own = std::nearbyint(from);
    return own == square ? 0 : from - square + (square > own ? 0.5 : -0.5);
}

Ptr<GeoCoordsWithAccuracy> WithAccuracy(const maps::Coordinates& coordinates) {
    auto position = New<GeoCoordsWithAccuracy>();
    position->latitude = coordinates.latitude;
    position->longitude = coordinates.longitude;
    position->horizontalAccuracy = float(coordinates.horizontalAccuracy.value_or(noAccuracy));
    return position;
}

} // namespace

const Ptr<GeoCoords> GeoCoords::UNKNOWN = New<GeoCoords>();
const Ptr<GeoCoordsWithAccuracy> GeoCoordsWithAccuracy::UNKNOWN = WithAccuracy({});

GeoCoords::GeoCoords(double north, double east) {
    latitude = north;
    longitude = east;
}

Ptr<GeoCoords> GeoCoords::of(const std::optional<maps::Coordinates>& coordinates) {
    return coordinates ? New<GeoCoords>(coordinates->latitude, coordinates->longitude) : UNKNOWN;
}

Ptr<GeoCoordsWithAccuracy> GeoCoordsWithAccuracy::of(const std::optional<maps::Coordinates>& coordinates) {
    return coordinates ? WithAccuracy(*coordinates) : UNKNOWN;
}

double GeoCoords::toRadians(double angdeg) {
    return angdeg * 0.01745329238474369; // pi / 180 in single precision, which distances are agreed in
}

// The haversine formula. `atan2` gives half the central angle, hence the doubling before the
// radius is applied.
double GeoCoords::distanceTo(const GeoCoords& other) const {
    const double s = std::sin(toRadians(other.latitude - latitude) * 0.5);
    const double t = std::sin(toRadians(other.longitude - longitude) * 0.5);
    const double a = s * s + t * t * std::cos(toRadians(latitude)) * std::cos(toRadians(other.latitude));
    const double c = std::atan2(std::sqrt(a), std::sqrt(1 - a));
    return (c + c) * EARTH_RADIUS;
}

// Longitude 0 at zoom 15 gives 0.5 * 32768 = 16384.
int GeoCoords::tileX(int zoom) const {
    return TruncateToInt((longitude + 180) / 360 * std::exp2(zoom));
}

// Rows grow southwards from the northern edge of the map, so the equator at zoom 15 lies at row
// 16384.
int GeoCoords::tileY(int zoom) const {
    const double phi = latitude * pi / 180;
    return TruncateToInt((std::log(std::tan(phi) + 1 / std::cos(phi)) / -pi + 1) * std::exp2(zoom - 1));
}

Ptr<Tile> GeoCoords::toTile() const {
    return Tile::from15(tileX(finestZoom), tileY(finestZoom));
}

GeoCoords GeoCoords::topLeftOf(int x, int y, int zoom) {
    return Corner(x, y, zoom);
}

GeoCoords GeoCoords::centerOf(int x, int y, int zoom) {
    const GeoCoords topLeft = Corner(x, y, zoom), bottomRight = Corner(x + 1.0, y + 1.0, zoom);
    return {(topLeft.latitude + bottomRight.latitude) / 2, (topLeft.longitude + bottomRight.longitude) / 2};
}

std::vector<maps::TileId> GeoCoords::tilesInRangeMeters(double range, int zoom) const {
    const int x = tileX(zoom), y = tileY(zoom);
    const GeoCoords topLeft = Corner(x, y, zoom), bottomRight = Corner(x + 1.0, y + 1.0, zoom);
    // The unit is the width of the position's own tile along its top edge, since the metres a tile
    // covers change with latitude.
    const double radius = range / Corner(x + 1.0, y, zoom).distanceTo(topLeft); // in tiles
    // A reach of -1 makes both loops below run zero times.
    const int reach = std::max(engine::CeilToInt(radius), -1);
    // A reach of 24 still passes, being 49 / 2 in whole numbers; 25 throws, before any tile is
    // collected.
    if (!std::isfinite(range) || reach > maxTilesASide / 2) {
        throw std::range_error(fmt::format("range too big:{}", range));
    }

    const GeoCoords center = centerOf(x, y, zoom);
    // The offset from the tile's centre as a share of its size, about -0.5 to 0.5, which is what
    // `DistanceToSquare` expects.
    const double fromX = (longitude - center.longitude) / (bottomRight.longitude - topLeft.longitude);
    // Both differences are negative when going south, so the result grows southwards as the rows
    // do.
    const double fromY = (latitude - center.latitude) / (bottomRight.latitude - topLeft.latitude);
    const int last = TruncateToInt(std::exp2(zoom) - 1);

    std::vector<maps::TileId> tiles;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            // The mask wraps columns around the globe: at zoom 15, column -1 becomes 32767. Rows
            // have no such neighbour and are dropped outside 0 to `last`. The wide type keeps a
            // saturated number plus the step from overflowing.
            const std::int64_t column = (std::int64_t(x) + dx) & last, row = std::int64_t(y) + dy;
            if (distanceSqToNearestPointInSquare(fromX, fromY, dx, dy) < radius * radius && row >= 0 && row <= last) {
                tiles.push_back({int(column), int(row), zoom});
            }
        }
    }
    return tiles;
}

double GeoCoords::distanceSqToNearestPointInSquare(double fromX, double fromY, int squareX, int squareY) {
    const double dx = DistanceToSquare(fromX, squareX), dy = DistanceToSquare(fromY, squareY);
    return dx * dx + dy * dy;
}

Tile::Tile(int column, int row, int zoomLevel) {
    x = column;
    y = row;
    zoom = zoomLevel;
}

int Tile::calcZoom(int y15) {
    if (y15 >= 9410 && y15 <= 23357) return 15; // within 60.58 degrees of the equator
    if (y15 >= 5528 && y15 <= 27239) return 14; // within 75.78
    return 13;
}

// The mask wraps the column, and the shift halves both numbers for each level dropped. Row 8000
// falls into zoom 14, so it becomes row 4000.
Ptr<Tile> Tile::from15(int x15, int y15) {
    const int band = calcZoom(y15), shift = finestZoom - band;
    return New<Tile>((x15 & 0x7FFF) >> shift, y15 >> shift, band);
}

FTile::FTile(Ptr<Tile> address, std::optional<std::string> dungeon) {
    tile = std::move(address);
    dungeonId = std::move(dungeon);
}

bool FTile::Equals(const FObject& other) const {
    const auto* that = dynamic_cast<const FTile*>(&other);
    // Compares the address by value, as equal tiles may be separate objects. Both messages must
    // have their `tile` set.
    return that && tile->zoom == that->tile->zoom && tile->x == that->tile->x && tile->y == that->tile->y &&
           dungeonId == that->dungeonId;
}

std::size_t FTile::GetHashCode() const {
    // Uses the same four values as `Equals`, so that equal tiles hash alike.
    return HashOfAll(tile->zoom, tile->x, tile->y, dungeonId);
}

} // namespace KorvelithGo
