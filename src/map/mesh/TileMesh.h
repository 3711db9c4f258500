// The triangles of one tile as plain values, in ground metres east (x) and north (z) of its centre.
#pragma once

#include "engine/math/Math.h"
#include "map/TileId.h"
#include "map/mesh/MapMesh.h"
#include "map/tile/VectorTile.h"

#include <array>
#include <set>
#include <vector>

namespace maps {

/// A run of a mesh's indices.
struct IndexRange {
    uint32_t first = 0, count = 0;
};

struct BuildingShape {
    engine::Vec3 position; ///< a corner, on the ground
    size_t chunk = 0;
    IndexRange solid, shadow;
};

/// A quarter of a tile, so that what is out of view or in the fog need not be drawn.
struct TileChunk {
    MapMesh solids;  ///< buildings, then trees
    MapMesh shadows; ///< of the solids, in their order
};

struct TileMesh {
    static constexpr size_t chunkCount = 4;

    MapMesh areas; ///< flat, the lowest first; plain land is left to the backdrop
    MapMesh water;
    MapMesh lines; ///< shores, streams, rails and roads
    std::array<TileChunk, chunkCount> chunks;
    std::vector<BuildingShape> buildings;

    static size_t ChunkAt(Point point) { return size_t(point.x > 0) + 2 * size_t(point.y > 0); }
    size_t TriangleCount() const;
    /// Whether it has grown to several times what the densest town needs; nothing more is added then.
    bool IsFull() const { return TriangleCount() > 120'000; }
};

using LayerSet = std::set<Layer>;
LayerSet AllLayers();

TileMesh MeshTile(const VectorTile& contents, TileId tile, const LayerSet& layers = AllLayers());

} // namespace maps
