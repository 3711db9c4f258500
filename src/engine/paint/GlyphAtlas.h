// The glyphs that are on show, each rasterised at the size in pixels at which it is drawn.
#pragma once

#include "engine/paint/Atlas.h"

#include <unordered_map>

namespace engine {

class FontFace;

class GlyphAtlas {
public:
    /// In pixels. Larger text is drawn magnified.
    static constexpr float largestSize = 320;

    struct Sprite {
        AtlasTile tile; ///< with no page for a glyph that has no ink
        Rect rect;      ///< on whole pixels
    };

    /// All in pixels. The pen keeps its place between two columns, and goes to the nearest row.
    Sprite Get(const FontFace& face, uint32_t glyph, float size, float growth, Vec2 pen);
    void Trim();

private:
    /// Lengths are in steps of a pixel.
    struct Key {
        const FontFace* face;
        uint32_t glyph;
        uint16_t size;
        uint8_t growth, shift;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const;
    };

    Sprite Make(const Key& key);

    Atlas _atlas{gpu::Bitmap::Format::Red, 1024, 3};
    std::unordered_map<Key, Sprite, Hash> _sprites;
};

} // namespace engine
