// Reads binary glTF that may have come from anywhere.
#pragma once

#include "engine/render/ModelData.h"

#include <span>

namespace engine {

/// Throws for anything unsound or absurdly large. It opens no file, whatever the bytes name.
ModelData ReadGltf(std::span<const uint8_t> bytes);

} // namespace engine
