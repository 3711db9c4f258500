// Breaks a shaped text into lines. Lengths are in ems.
#pragma once

#include "engine/text/ShapedText.h"

namespace engine {

struct TextLine {
    size_t begin = 0, end = 0; ///< characters
    /// Blanks count at the ends of a paragraph, as far as they fit, but not where it wraps.
    float width = 0;
    bool cutsWord = false;
    bool hyphen = false; ///< the cut is marked by a hyphen at its end, which `width` holds
};

/// At least one line, and at least one character on each line that is not an empty paragraph. A line that cuts a word
/// keeps room for a hyphen of `hyphenWidth` at its end.
std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth, float hyphenWidth = 0);
/// The most of a line's start that fits in `maxWidth`, with no blank at its end.
TextLine Shorten(const ShapedText& text, const TextLine& line, float maxWidth);
float WidestLine(std::span<const TextLine> lines);

} // namespace engine
