// The contents of a vector tile as plain values.
#pragma once

#include "map/tile/Paths.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

enum class Layer { Earth, Landuse, Water, Roads, Buildings, Pois };

/// As tiles spell them, in the order of Layer.
inline constexpr std::array<std::string_view, 6> layerNames{"earth", "landuse", "water", "roads", "buildings", "pois"};

/// The values are those of the tile format.
enum class Shape { Points = 1, Lines = 2, Polygons = 3 };

constexpr size_t FewestPoints(Shape shape) {
    return shape == Shape::Polygons ? 3 : shape == Shape::Lines ? 2 : 1;
}

struct Feature {
    Layer layer = Layer::Earth;
    Shape shape = Shape::Points;
    uint64_t id = 0; ///< shared by the pieces of an object that tile edges cut
    std::string kind, kindDetail, name;
    double height = 0; ///< metres; 0 where none is mapped
    int sortRank = 0;  ///< of overlapping areas the higher one shows
    bool isTunnel = false;
    /// In shares of the tile from its north-west corner; they may overhang it. A ring does not repeat its first point,
    /// and the holes of a polygon follow its outline and run the other way round.
    std::vector<Path> paths;
};

struct VectorTile {
    std::vector<Feature> features;
};

/// Nothing when the bytes are no tile, or one far larger than any town needs. Unknown layers and features that make
/// no sense are left out.
std::optional<VectorTile> DecodeTile(std::string_view bytes);

} // namespace maps
