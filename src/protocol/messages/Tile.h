// The address of a web-mercator tile.
#pragma once

#include "protocol/gen/TileBase.h"

namespace KorvelithGo {

class Tile final : public Gen::TileBase {
public:
    Tile() = default;
    Tile(int column, int row, int zoomLevel);

    /// 15, 14 or 13 for a row at zoom 15: tiles shrink towards the poles, so coarser ones are used there.
    static int calcZoom(int y15);
    /// The tile at that zoom which holds a tile of zoom 15. Columns wrap; rows do not.
    static Ptr<Tile> from15(int x15, int y15);

    std::string ToUserString() const;
};

} // namespace KorvelithGo
