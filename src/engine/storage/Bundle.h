// A downloadable set of named data files: models and pictures, never code.
//
// Its bytes are "KVB1", then the number of entries, then for each its name and its content. Every count and length is
// 32 bits, big-endian, and comes before what it measures.
#pragma once

#include "engine/format/Bytes.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

using Bundle = std::map<std::string, Bytes, std::less<>>;

/// Nothing unless the bytes are one whole bundle.
std::optional<Bundle> ReadBundle(ByteView bytes);

} // namespace engine
