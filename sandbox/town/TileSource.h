// Where the sandbox's map comes from: a folder of real tiles where it has them, and the generated town elsewhere.
#pragma once

#include "map/TileId.h"
#include "sandbox/town/Places.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// The tile that "all/ZOOM/X/Y.mvt" names; nothing for any other text.
std::optional<maps::TileId> ParseTilePath(std::string_view path);

/// Holds no changing state, so any thread may ask it.
class TileSource {
public:
    /// `folder` holds all/ZOOM/X/Y.mvt; empty for the town alone. Throws when it has no "all" folder.
    explicit TileSource(uint64_t seed, const std::filesystem::path& folder = {});

    /// The encoded tile; nothing for one that does not exist.
    std::optional<std::string> Read(maps::TileId tile) const;
    /// Reads and decodes the tile, which takes a few milliseconds: keep the answer.
    Places PlacesIn(maps::TileId tile) const;

    /// Whether real map data may be shown, which must then be credited.
    bool HasRealTiles() const { return !_folder.empty(); }
    /// Positive, and another for another seed or other files: the client's cue to drop the tiles it has cached.
    int MapVersion() const { return _mapVersion; }

private:
    std::optional<std::string> ReadFile(maps::TileId tile) const;

    uint64_t _seed;
    std::filesystem::path _folder;
    int _mapVersion;
};

} // namespace sandbox
