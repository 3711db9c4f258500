#include "map/TileCache.h"

#include "engine/storage/Files.h"

#include <atomic>
#include <charconv>
#include <mutex>
#include <shared_mutex>

namespace maps {
namespace {

using engine::Files;

constexpr uintmax_t room = 64 << 20; // bytes; about 3,000 tiles of a town

std::shared_mutex clearing;
std::atomic<uint64_t> generation;

Files::Path Folder() {
    return Files::CacheFolder() / "tiles";
}

/// Beside the tiles, where trimming the tiles to their room never takes it.
Files::Path MapVersionNote() {
    return Files::CacheFolder() / "tiles-map-version";
}

int NotedMapVersion() {
    const auto note = Files::ReadText(MapVersionNote());
    int version = 0;
    if (!note || std::from_chars(note->data(), note->data() + note->size(), version).ec != std::errc{}) return 0;
    return version;
}

} // namespace

void ClearTileCache() {
    const std::unique_lock lock(clearing);
    ++generation;
    Files::Remove(Folder());
}

void KeepTilesOfMapVersion(int mapVersion) {
    if (NotedMapVersion() == mapVersion) return;
    ClearTileCache();
    // Unwritten, it only costs the next start its tiles again.
    (void)Files::Write(MapVersionNote(), engine::AsBytes(std::to_string(mapVersion)));
}

TileCache::TileCache() : _files(Folder(), room), _generation(generation) {}

std::optional<std::string> TileCache::Read(TileId tile) const {
    const auto bytes = _files.Read(tile.Path());
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void TileCache::Store(TileId tile, std::string_view bytes) const {
    const std::shared_lock lock(clearing);
    if (_generation == generation) _files.Write(tile.Path(), engine::AsBytes(bytes));
}

} // namespace maps
