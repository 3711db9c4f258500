// A grid of captioned pictures.
#pragma once

#include "tools/art/Picture.h"

#include <string>
#include <vector>

namespace art {

struct Tile {
    Picture picture;
    std::string caption;
};

Picture ContactSheet(const std::vector<Tile>& tiles, int tileSize, int columns, Color background);

} // namespace art
