// Takes the colour tags out of a text.
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MarkedText {
    /// A stretch between two tags.
    struct Span {
        size_t start = 0;       ///< in `plain`
        size_t sourceStart = 0; ///< in the text with its tags
        std::optional<Color> color;
    };

    /// The one that holds a byte of `plain`.
    const Span& SpanAt(size_t offset) const;

    std::string plain;
    std::vector<Span> spans{Span{}};
};

/// <color=#rrggbb> or <color=#rrggbbaa>, up to </color> or the end; they nest. Anything else stays as it is written.
MarkedText ParseMarkup(std::string_view source);

} // namespace engine
