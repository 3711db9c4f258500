// Paints the glyphs of a text that has been set.
#pragma once

#include "engine/paint/Painter.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Within the painter's frame, shifted to the right by `scroll`, which also cuts it off at the frame's sides.
void PaintText(Painter& painter, const TextLayout& layout, const TextStyle& style, Color color,
               std::optional<float> scroll);

} // namespace engine
