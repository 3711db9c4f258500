// How a text is set.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

/// Each falls back on the others, and on the Japanese and Korean faces.
enum class Font { Body, Bold, Title, Icons };

struct TextStyle {
    Font font = Font::Body;
    float size = 42;
    /// Above 0, the text shrinks as far as this in order to fit.
    float minSize = 0;
    Vec2 alignment{0.5f, 0.5f}; ///< one of `anchor`
    bool wrap = true;
    /// Above 0, it asks the layout for no more lines than this.
    int maxLines = 0;
    /// What still does not fit ends in an ellipsis rather than spilling: for names that players choose.
    bool ellipsis = false;
    /// Whether <color=#rrggbb> and </color> count. Never for anything that a player typed.
    bool markup = false;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = colors::black;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
