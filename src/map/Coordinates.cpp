#include "map/Coordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace maps {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double maxLatitude = 85.0511287798066; // where the projected world is square

struct WorldOrigin {
    MercatorPoint point{0.5, 0.5};
    double unitsAround = 2 * pi * earthRadius;
};
constinit WorldOrigin worldOrigin;

bool Close(double a, double b) {
    return std::abs(a - b) <= 1e-10;
}

} // namespace

Coordinates Coordinates::FromMercator(MercatorPoint point) {
    return {glm::degrees(std::atan(std::sinh(pi * (1 - 2 * point.y)))), (point.x - std::floor(point.x)) * 360 - 180};
}

Coordinates Coordinates::Of(engine::Vec3 worldPosition) {
    return FromMercator(worldOrigin.point + glm::dvec2(worldPosition.x, -worldPosition.z) / worldOrigin.unitsAround);
}

void Coordinates::SetWorldOrigin(const Coordinates& origin) {
    const MercatorPoint point = origin.ToMercator();
    worldOrigin = {point, MetresAround(point.y)};
}

double Coordinates::WorldSizeOf(TileId tile) {
    return std::ldexp(worldOrigin.unitsAround, -tile.zoom);
}

MercatorPoint Coordinates::ToMercator() const {
    const double radians = glm::radians(std::clamp(latitude, -maxLatitude, maxLatitude));
    return {(longitude + 180) / 360, (1 - std::asinh(std::tan(radians)) / pi) / 2};
}

engine::Vec3 Coordinates::convertCoordinateToVector(float height) const {
    const glm::dvec2 planar = ToPlanar();
    return {planar.x, height, planar.y};
}

glm::dvec2 Coordinates::ToPlanar() const {
    const glm::dvec2 offset = ToMercator() - worldOrigin.point;
    // The shorter way round, so that the 180th meridian is no seam.
    return glm::dvec2(std::remainder(offset.x, 1.0), -offset.y) * worldOrigin.unitsAround;
}

double Coordinates::DistanceTo(const Coordinates& other) const {
    const auto haversine = [](double degrees) { return std::pow(std::sin(glm::radians(degrees) / 2), 2); };
    const double parallels = std::cos(glm::radians(latitude)) * std::cos(glm::radians(other.latitude));
    const double h = haversine(other.latitude - latitude) + parallels * haversine(other.longitude - longitude);
    return 2 * earthRadius * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

double Coordinates::WorldDistanceTo(const Coordinates& other) const {
    return glm::distance(ToPlanar(), other.ToPlanar());
}

Coordinates Coordinates::Moved(double east, double north) const {
    const MercatorPoint point = ToMercator();
    return FromMercator(point + glm::dvec2(east, -north) / MetresAround(point.y));
}

bool Coordinates::operator==(const Coordinates& other) const {
    return Close(latitude, other.latitude) && Close(longitude, other.longitude) && Close(altitude, other.altitude) &&
           Close(timestamp, other.timestamp) &&
           horizontalAccuracy.has_value() == other.horizontalAccuracy.has_value() &&
           Close(horizontalAccuracy.value_or(0), other.horizontalAccuracy.value_or(0));
}

} // namespace maps
