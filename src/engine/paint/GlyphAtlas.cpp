/*
 * Caches rasterised glyphs under their face, index, size, growth and sideways shift, with lengths
 * in quarters of a pixel. Get splits the pen into a whole pixel and a fraction: the fraction helps
 * to choose the sprite, which Make creates on first use, and the whole pixel moves its rect into
 * place. Sprites refer to tiles of the atlas, so Trim must forget them all when the atlas starts
 * afresh.
 */
#include "engine/paint/GlyphAtlas.h"

#include "engine/text/FontFace.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float stepsPerPixel = 4;
/// From this size in pixels on, half a pixel between two letters no longer shows.
constexpr float wholePixelSize = 56;

template <class Int>
Int ToSteps(float pixels) {
    return RoundToInt<Int>(pixels * stepsPerPixel);
}

} // namespace

size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    // The four fields fill the 64 bits without overlapping.
    const uint64_t packed =
        uint64_t(key.glyph) << 32 | uint64_t(key.size) << 16 | uint64_t(key.growth) << 8 | key.shift;
    return std::hash<const FontFace*>()(key.face) ^ std::hash<uint64_t>()(packed);
}

GlyphAtlas::Sprite GlyphAtlas::Get(const FontFace& face, uint32_t glyph, float size, float growth, Vec2 pen) {
    const float steps = size < wholePixelSize ? stepsPerPixel : 1;
    // At size 20 a pen at 10.3 goes to 10.25, which is pixel 10 and a shift of one step. At size
    // 56 it goes to 10, with no shift.
    const float x = std::floor(pen.x * steps + 0.5f) / steps;
    const Vec2 pixel = glm::floor(Vec2(x, pen.y + 0.5f));
    const Key key{&face, glyph, ToSteps<uint16_t>(size), ToSteps<uint8_t>(growth), ToSteps<uint8_t>(x - pixel.x)};

    auto found = _sprites.find(key);
    if (found == _sprites.end()) found = _sprites.emplace(key, Make(key)).first;
    const Sprite& sprite = found->second;
    return {sprite.tile, {sprite.rect.min + pixel, sprite.rect.max + pixel}};
}

GlyphAtlas::Sprite GlyphAtlas::Make(const Key& key) {
    const GlyphBitmap bitmap =
        key.face->Rasterise(key.glyph, key.size / stepsPerPixel, key.shift / stepsPerPixel, key.growth / stepsPerPixel);
    // Get caches this empty sprite too, so a glyph without ink is rasterised once.
    if (bitmap.coverage.empty()) return {};

    // One clear pixel all round is drawn, for the soft edge of a turned glyph; a second keeps the neighbours off.
    constexpr int margin = 2;
    const Vec2i size = bitmap.size + 2 * margin;
    std::vector<uint8_t> padded(size_t(size.x) * size_t(size.y));
    for (ptrdiff_t y = 0; y < bitmap.size.y; ++y)
        std::copy_n(bitmap.coverage.begin() + y * bitmap.size.x, bitmap.size.x,
                    padded.begin() + (y + margin) * size.x + margin);
    // Growing by 1 matches the uv, which Atlas::Add draws in by one pixel on each side.
    return {_atlas.Add(size, padded), Rect{bitmap.origin, bitmap.origin + bitmap.size}.Grown(margin - 1)};
}

void GlyphAtlas::Trim() {
    if (_atlas.Trim()) _sprites.clear();
}

} // namespace engine
