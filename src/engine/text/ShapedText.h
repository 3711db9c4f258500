// A text turned into glyphs, once for every size and width. Lengths are in ems.
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/TextStyle.h"

#include <span>

namespace engine {

/// Whether a line may end before a character, from the worst place to the best.
enum class Break : uint8_t {
    /// A cut that leaves a bracket, or a single character of its word, apart from the rest: when nothing else fits.
    PoorCut,
    InWord,
    BetweenSyllables, ///< Korean and Japanese allow it, but read better broken at Korean blanks and Japanese phrases
    BetweenWords,
};

struct ShapedCharacter {
    uint32_t offset = 0; ///< in bytes, in the text as it was given
    uint32_t firstGlyph = 0, glyphCount = 0;
    float advance = 0;
    const FontFace* face = nullptr;
    std::optional<Color> color; ///< from markup
    Break before = Break::InWord;
    bool hyphenBefore = false; ///< a line cut here ends in a hyphen
    bool isBlank = false;
    bool endsParagraph = false;
};

struct ShapedText {
    /// From a cache of the texts that were asked for lately.
    static std::shared_ptr<const ShapedText> Of(std::string_view text, Font font, bool markup);
    /// How often in this process the cache had no answer.
    static int64_t ShapingCount();

    std::span<const FaceGlyph> GlyphsOf(const ShapedCharacter& character) const {
        return std::span(glyphs).subspan(character.firstGlyph, character.glyphCount);
    }

    std::vector<ShapedCharacter> characters;
    std::vector<FaceGlyph> glyphs;
    float middle = 0; ///< of a line, above its baseline
};

} // namespace engine
