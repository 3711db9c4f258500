// One font file: its glyphs, their shaping and their pixels. Lengths are in ems unless they say otherwise.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FaceGlyph {
    uint32_t index = 0;   ///< in the face; 0 is the mark for a character that it lacks
    uint32_t cluster = 0; ///< the byte at which its character starts
    float advance = 0;
    Vec2 offset{0};
};

/// How much of each pixel a glyph covers, in rows from the bottom up.
struct GlyphBitmap {
    Vec2i size{0};
    Vec2i origin{0}; ///< of the bottom left corner, from the pen
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    /// Null when the file is missing or is no font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);
    ~FontFace();

    bool Has(char32_t character) const;
    std::optional<char32_t> CharacterNamed(const std::string& glyphName) const;
    /// The height above the baseline that looks like the middle of a line.
    float Middle() const;

    /// The bytes from `begin` to `end`, left to right; the rest of the text is their context.
    std::vector<FaceGlyph> Shape(std::string_view text, size_t begin, size_t end) const;
    /// The size of the em, the shift to the right and the width by which the glyph is grown are in pixels.
    GlyphBitmap Rasterise(uint32_t glyph, float size, float shift, float growth) const;

private:
    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

} // namespace engine
