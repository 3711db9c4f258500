// The key under which a tile's buildings are cached: equal for the same address in the same dungeon.
#pragma once

#include "protocol/gen/FTileBase.h"

#include <functional>

namespace KorvelithGo {

class FTile final : public Gen::FTileBase {
public:
    FTile() = default;
    explicit FTile(Ptr<Tile> address, std::optional<std::string> dungeon = std::nullopt);

    bool Equals(const FObject& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;
};

} // namespace KorvelithGo

template <>
struct std::hash<KorvelithGo::FTile> {
    std::size_t operator()(const KorvelithGo::FTile& key) const { return key.GetHashCode(); }
};
