// Real map tiles of Aachen, which are kept beside the project and not in it.
#pragma once

#include "map/Coordinates.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace aachen {

inline const std::filesystem::path folder = "../shared/maps/aachen";
inline constexpr const char* absent = "There are no real tiles in ../shared/maps/aachen.";
inline const maps::Coordinates market{50.7763, 6.0836};

inline bool IsPresent() {
    return std::filesystem::is_directory(folder);
}

/// The hundred of zoom 16.
inline std::vector<maps::TileId> Tiles() {
    std::vector<maps::TileId> tiles;
    for (int x = 33870; x <= 33879; ++x)
        for (int y = 22000; y <= 22009; ++y)
            tiles.push_back({x, y, 16});
    return tiles;
}

inline std::string Read(maps::TileId tile) {
    std::ifstream file(folder / tile.Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace aachen
