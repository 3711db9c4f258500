/*
 * Reads the Aachen tiles into memory first, then times only decoding and meshing them one after
 * another. The time per iteration is compared with a limit of 250 ms.
 */
#include "benchmarks/support/Target.h"
#include "map/mesh/TileMesh.h"
#include "tests/support/RealTiles.h"

namespace {

void DecodeAndMeshAachen(benchmark::State& state) {
    if (!aachen::IsPresent()) return state.SkipWithError(aachen::absent);
    std::map<maps::TileId, std::string> tiles;
    for (const maps::TileId tile : aachen::Tiles())
        tiles[tile] = aachen::Read(tile);

    size_t mostTriangles = 0;
    const bench::Stopwatch stopwatch;
    // Keeping the largest triangle count puts the result of each mesh to use, besides giving a
    // figure to report.
    for ([[maybe_unused]] auto iteration : state)
        for (const auto& [tile, bytes] : tiles)
            mostTriangles = std::max(mostTriangles, MeshTile(maps::DecodeTile(bytes).value(), tile).TriangleCount());
    state.counters["most triangles in a tile"] = double(mostTriangles);
    bench::AtMost("100 tiles decoded and meshed on one thread", stopwatch.MillisecondsEach(state), 250, "ms");
}
BENCHMARK(DecodeAndMeshAachen)->Unit(benchmark::kMillisecond);

} // namespace
