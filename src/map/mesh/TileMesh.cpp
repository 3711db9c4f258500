/*
 * Filters a tile's features by layer, leaves out tunnels, and passes the same list through meshing
 * steps that write into one shared Site.
 */
#include "map/mesh/TileMesh.h"

#include "map/mesh/Site.h"

namespace maps {

size_t TileMesh::TriangleCount() const {
    size_t indices = areas.indices.size() + water.indices.size() + lines.indices.size();
    for (const TileChunk& chunk : chunks)
        indices += chunk.solids.indices.size() + chunk.shadows.indices.size();
    return indices / 3;
}

LayerSet AllLayers() {
    return {Layer::Earth, Layer::Landuse, Layer::Water, Layer::Roads, Layer::Buildings, Layer::Pois};
}

TileMesh MeshTile(const VectorTile& contents, TileId tile, const LayerSet& layers) {
    std::vector<const Feature*> features;
    for (const Feature& feature : contents.features)
        if (layers.contains(feature.layer) && !feature.isTunnel) features.push_back(&feature);
    // Where the data ends the land is bare, not wooded.
    if (features.empty()) return {};

    Site site(tile);
    MeshAreas(site, features);
    MeshLines(site, features);
    MeshBuildings(site, features);
    // Trees come last: they read the cover and follow the buildings in each chunk's solids.
    PlantTrees(site);
    // A member is not moved from on its own, so a plain return would copy the mesh.
    return std::move(site.mesh);
}

} // namespace maps
