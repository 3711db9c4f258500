/*
 * Compares, hashes and prints a tile by its zoom, x, y and dungeon id, not by its pointer, so two
 * separately built tiles can be equal.
 */
#include "protocol/Equality.h"
#include "protocol/messages/FTile.h"
#include "protocol/messages/Tile.h"

#include <fmt/format.h>

namespace KorvelithGo {

FTile::FTile(Ptr<Tile> address, std::optional<std::string> dungeon) {
    tile = std::move(address);
    dungeonId = std::move(dungeon);
}

bool FTile::Equals(const FObject& other) const {
    const auto* that = dynamic_cast<const FTile*>(&other);
    return that && tile->zoom == that->tile->zoom && tile->x == that->tile->x && tile->y == that->tile->y &&
           dungeonId == that->dungeonId;
}

std::size_t FTile::GetHashCode() const {
    // Takes in the same four values as Equals, so equal tiles share a hash.
    return HashOfAll(tile->zoom, tile->x, tile->y, dungeonId);
}

std::string FTile::ToString() const {
    return fmt::format("zoom:{}; x: {}; y: {}; dungeionId = {}", tile->zoom, tile->x, tile->y, dungeonId.value_or(""));
}

} // namespace KorvelithGo
