/*
 * Answers a request for a tile from the folder if the file is there, and otherwise generates and
 * encodes the town, from its lowest zoom upward. The constructor resolves the folder once and
 * condenses seed, town revision and file details into the map version. PlacesIn goes through Read
 * as well, so it finds places in the same bytes that a client receives.
 */
#include "sandbox/town/TileSource.h"

#include "map/tile/Dice.h"
#include "sandbox/town/TileEncoder.h"
#include "sandbox/town/Town.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace sandbox {
namespace {

namespace fs = std::filesystem;

/// Takes `prefix` and the number after it off the front of `text`.
bool Consume(std::string_view& text, std::string_view prefix, int& number) {
    // Without the prefix the text stays as it was; if only the number fails, the prefix is already
    // gone, so callers must stop at the first false.
    if (!text.starts_with(prefix)) return false;
    const auto [end, error] = std::from_chars(text.data() + prefix.size(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc();
}

fs::path CheckedFolder(const fs::path& folder) {
    if (folder.empty()) return {};
    if (!fs::is_directory(folder / "all"))
        throw std::runtime_error(fmt::format("{} holds no tiles: it has no folder \"all\"", folder.string()));
    // ReadFile compares resolved paths with this one, so it has to be free of links and relative
    // parts too.
    return fs::canonical(folder);
}

/// A sum, since the order of a folder's listing is arbitrary.
uint64_t Fingerprint(const fs::path& folder) {
    if (folder.empty()) return 0;
    uint64_t sum = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "all")) {
        if (!entry.is_regular_file()) continue;
        const auto changed = uint64_t(entry.last_write_time().time_since_epoch().count());
        // Mixes path, size and time of change, not the contents, so touching or moving a file also
        // changes the result. Overflow just wraps around.
        sum += maps::Dice{fs::hash_value(entry.path()), entry.file_size(), changed}.Next();
    }
    return sum;
}

} // namespace

std::optional<maps::TileId> ParseTilePath(std::string_view path) {
    maps::TileId tile;
    const bool parsed = Consume(path, "all/", tile.zoom) && Consume(path, "/", tile.x) && Consume(path, "/", tile.y);
    // What remains must be exactly the ending, so "all/13/1/2.mvt.gz" is refused.
    return parsed && path == ".mvt" && tile.IsValid() ? std::optional(tile) : std::nullopt;
}

// The version reads _folder, which must therefore stay declared before _mapVersion.
TileSource::TileSource(uint64_t seed, const fs::path& folder)
    : _seed(seed), _folder(CheckedFolder(folder)),
      _mapVersion(1 + maps::Dice{seed, townRevision, Fingerprint(_folder)}.Below(std::numeric_limits<int>::max())) {}

std::optional<std::string> TileSource::Read(maps::TileId tile) const {
    if (!tile.IsValid()) return std::nullopt;
    if (auto bytes = ReadFile(tile)) return bytes;
    // Below zoom 13 there are only files, no town.
    if (tile.zoom < minTownZoom) return std::nullopt;
    return EncodeTile(GenerateTown(_seed, tile));
}

Places TileSource::PlacesIn(maps::TileId tile) const {
    const auto bytes = Read(tile);
    const auto contents = bytes ? maps::DecodeTile(*bytes) : std::nullopt;
    return contents ? FindPlaces(*contents, tile) : Places();
}

std::optional<std::string> TileSource::ReadFile(maps::TileId tile) const {
    if (_folder.empty()) return std::nullopt;
    std::error_code error;
    // Resolves links, and reports a missing file as an error instead of throwing.
    const fs::path path = fs::canonical(_folder / tile.Path(), error);
    // The name is made of numbers, so only a link could lead out of the folder.
    const bool inside = !error && std::ranges::mismatch(_folder, path).in1 == _folder.end();
    if (!inside || !fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace sandbox
