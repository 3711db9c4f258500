#include "map/TileCache.h"

#include "engine/storage/Files.h"

#include <atomic>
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

} // namespace

void ClearTileCache() {
    const std::unique_lock lock(clearing);
    ++generation;
    Files::Remove(Folder());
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
