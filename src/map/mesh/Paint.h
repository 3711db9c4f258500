// What a surface of the map is made of. Meshes name a paint, and the style of the hour gives it a colour.
#pragma once

#include <cstdint>

namespace maps {

// clang-format off
enum class Paint : uint8_t {
    Lawn, Park, Wood, Field, Pitch, Paving, Yard, Sand, Water,
    // The paint of a line's edge follows that of the line.
    Kerb, KerbEdge, Shore, ShoreEdge, Stream, StreamEdge,
    Rail, RailEdge, Trail, TrailEdge, Street, StreetEdge, Avenue, AvenueEdge,
    WallCream, WallWhite, WallBlush,
    RoofClay, RoofPeach, RoofSlate, RoofMint, RoofLilac, RoofTop,
    Trunk, LeafFresh, LeafDeep, LeafBlossom, LeafGold, Needles,
    SkyLow, SkyHigh, FarHills, NearHills, Cloud, Star,
    Count
};
// clang-format on

} // namespace maps
