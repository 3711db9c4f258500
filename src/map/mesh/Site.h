// What the steps of meshing one tile share.
#pragma once

#include "map/mesh/Cover.h"
#include "map/mesh/TileMesh.h"
#include "map/mesh/Triangulator.h"

#include <span>
#include <vector>

namespace maps {

/// An outline of positive area, then its holes, of negative area.
using Polygon = std::vector<Path>;

struct Site {
    explicit Site(TileId id) : tile(id), side(id.SideLength()), cover(side) {}

    /// A feature's geometry in the mesh's metres, cut at the tile's edge.
    std::vector<Polygon> PolygonsOf(const Feature& feature) const;
    std::vector<Path> LinesOf(const Feature& feature) const;
    bool IsOnEdge(Point point) const;
    bool RunsAlongEdge(Point from, Point to) const;

    TileId tile;
    double side; ///< metres
    Cover cover;
    Triangulator triangulator;
    TileMesh mesh;
};

using Features = std::span<const Feature* const>;

// The steps, in their order. Each takes the features that it knows.
void MeshAreas(Site& site, Features features);
void MeshLines(Site& site, Features features);
void MeshBuildings(Site& site, Features features);
void PlantTrees(Site& site);

} // namespace maps
