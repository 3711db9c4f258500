// The field numbers and geometry commands of the vector tile format, version 2.
#pragma once

#include <cstdint>

namespace maps::format {

enum class TileField : uint32_t { Layer = 3 };
enum class LayerField : uint32_t { Name = 1, Feature = 2, Key = 3, Value = 4, Extent = 5, Version = 15 };
enum class FeatureField : uint32_t { Id = 1, Tags = 2, Type = 3, Geometry = 4 };
enum class ValueField : uint32_t { String = 1, Float = 2, Double = 3, Int = 4, Uint = 5, Sint = 6, Bool = 7 };

/// A command word holds one of these in its low bits, and how often it repeats above them.
enum class Command : uint32_t { MoveTo = 1, LineTo = 2, ClosePath = 7 };
inline constexpr int commandBits = 3;

inline constexpr uint32_t defaultExtent = 4096;
inline constexpr uint32_t version = 2;

} // namespace maps::format
