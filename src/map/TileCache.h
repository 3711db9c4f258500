// The tiles that have been downloaded, on disk.
#pragma once

#include "engine/net/DiskCache.h"
#include "map/TileId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maps {

/// Forgets every tile, also those that are being downloaded now.
void ClearTileCache();

/// Keeps only tiles of this map version. The cache is shared by every data folder on the machine, while the version
/// that the player's settings store is kept in one of them, so the cache notes for itself whose tiles it holds; a cache
/// of another version, or one that never noted one while the map has a version, forgets its tiles.
void KeepTilesOfMapVersion(int mapVersion);

/// A way into the cache as it is now: made on the main thread, used on any. A failing disk only makes tiles absent.
class TileCache {
public:
    TileCache();

    std::optional<std::string> Read(TileId tile) const;
    /// Does nothing when the cache has been cleared since this was made.
    void Store(TileId tile, std::string_view bytes) const;

private:
    engine::DiskCache _files;
    uint64_t _generation;
};

} // namespace maps
