// The colours of the paints, by day and by night.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"

namespace maps {

enum class Hour { Day, Night };

engine::Color FogColor(Hour hour);

/// A column for each paint, with three rows from the top: its colour in the sun, its colour in the shade, and the
/// channel of the ground pattern that it shows. A paint that is clear is not drawn.
engine::Picture PaintPalette(Hour hour);

} // namespace maps
