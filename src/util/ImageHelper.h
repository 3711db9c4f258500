// Lays one picture over another.
#pragma once

#include "engine/render/Picture.h"

namespace KorvelithGo::ImageHelper {

/// Throws unless the two are of one size.
engine::Picture AlphaBlend(const engine::Picture& aBottom, const engine::Picture& aTop);

} // namespace KorvelithGo::ImageHelper
