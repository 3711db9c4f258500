// Feeds the tile decoder and the mesher with whatever libFuzzer makes up.
#include "map/mesh/TileMesh.h"
#include "sandbox/town/TileEncoder.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace maps;

void Check(const MapMesh& mesh) {
    const auto exists = [&](uint32_t index) { return index < mesh.VertexCount(); };
    if (!std::ranges::all_of(mesh.indices, exists) || !std::ranges::all_of(mesh.positions, engine::IsFinite))
        std::abort();
}

void Mesh(std::string_view bytes) {
    const auto contents = DecodeTile(bytes);
    if (!contents) return;
    const TileMesh mesh = MeshTile(*contents, {33875, 22004, 16});
    Check(mesh.areas);
    Check(mesh.water);
    Check(mesh.lines);
    for (const TileChunk& chunk : mesh.chunks)
        for (const MapMesh* part : {&chunk.solids, &chunk.shadows})
            Check(*part);
}

/// Random bytes are seldom a tile, so they are also read as the points of well-formed features, on a grid coarse enough
/// for them to touch, cross and overhang.
VectorTile FeaturesFrom(std::string_view bytes) {
    const Feature kinds[] = {{Layer::Landuse, Shape::Polygons, 1, "park"},
                             {Layer::Water, Shape::Polygons, 2},
                             {Layer::Buildings, Shape::Polygons, 3},
                             {Layer::Roads, Shape::Lines, 4, "path"}};
    VectorTile tile;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const uint8_t x = bytes[i], y = bytes[i + 1];
        if (x == 255 || tile.features.empty()) tile.features.push_back(kinds[y % 4]);
        auto& paths = tile.features.back().paths;
        if (x >= 254 || paths.empty())
            paths.emplace_back();
        else
            paths.back().push_back(Point(x, y) / 128.0 - 0.5);
    }
    return tile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Mesh(bytes);

    // The input's last two bytes damage the well-formed tile in one place.
    std::string tile = sandbox::EncodeTile(FeaturesFrom(bytes));
    Mesh(tile);
    if (size < 2) return 0;
    tile[data[size - 1] * tile.size() / 256] = bytes[size - 2];
    Mesh(tile);
    return 0;
}
