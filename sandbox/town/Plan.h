// The sheet on which one district of the town is drawn, and which hands what falls into a tile on to that tile.
#pragma once

#include "map/TileId.h"
#include "map/tile/Dice.h"
#include "map/tile/VectorTile.h"

#include <string>

namespace sandbox {

using maps::Dice;
using maps::Path;
using maps::Point;

/// Districts lie on the grid of the tiles of zoom 15.
inline constexpr int districtsAround = 1 << 15;

/// Drawing is in metres east and south of the district's corner, with straight lines. The plan bends them on their way
/// to the tile, by a rule that depends on the place alone, so that neighbouring districts still meet.
class Plan {
public:
    Plan(uint64_t seed, glm::ivec2 district, maps::TileId tile, maps::VectorTile& contents);

    glm::ivec2 District() const { return _district; }
    /// The side of the district's square in metres, which shrinks toward the poles.
    double Side() const { return _side; }
    /// Dice for one purpose, the same for whoever asks about that district.
    Dice DiceOf(glm::ivec2 district, uint64_t purpose) const;
    /// Whether anything within the outline can fall into the tile.
    bool Shows(const Path& outline) const;

    void AddRoad(const Path& line, std::string kind, std::string detail, std::string name = {});
    void AddLanduse(const Path& ring, std::string kind, int sortRank);
    void AddWater(const Path& ring, std::string kind);
    void AddBuilding(const Path& ring, uint64_t id, double height = 0);
    void AddPointOfInterest(Point point, std::string kind, std::string name);

private:
    Point ToTile(Point point) const;
    Path ToTile(const Path& path, bool closed) const;
    void AddPolygon(const Path& ring, maps::Feature feature);

    uint64_t _seed;
    glm::ivec2 _district;
    double _side;
    maps::TileId _tile;
    maps::VectorTile& _contents;
    glm::dvec4 _phases;
};

/// A sine wave along the grid of districts whose length is near `wavelength`, and which closes around the Earth.
double Wave(double position, double wavelength, double phase);

} // namespace sandbox
