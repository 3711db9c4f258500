#include "engine/paint/PaintText.h"

namespace engine {
namespace {

/// Text that is being scaled borrows the glyphs of the next size up on a ladder, so that no frame rasterises its own.
float LadderZoom(float zoom) {
    constexpr float rungsPerOctave = 3, smallest = 0.4f, tolerance = 0.3f;
    return std::exp2(std::ceil(std::log2(std::max(zoom, smallest)) * rungsPerOctave - tolerance) / rungsPerOctave);
}

/// The pixels on which the glyphs are rasterised. It starts at the frame's corner, so they keep their places on it
/// however the frame moves.
struct Grid {
    Vec2 origin;
    Vec2 scale; ///< pixels a unit
    Vec2 shift; ///< of the text on it, in units
    Rect window;
};

void PaintGlyph(Painter& painter, const Grid& grid, const TextLayout::Glyph& glyph, float size, float growth,
                Color color) {
    const Vec2 pen = glyph.pen + grid.shift;
    if (!painter.Shows(Rect{grid.origin + pen, grid.origin + pen}.Grown(2 * size + growth))) return;
    const auto [tile, pixels] =
        painter.Glyphs().Get(*glyph.face, glyph.index, size * grid.scale.x, growth * grid.scale.x, pen * grid.scale);
    if (!tile.page) return;
    const Rect rect{grid.origin + pixels.min / grid.scale, grid.origin + pixels.max / grid.scale};
    painter.Fill({rect, color, color, {.shader = PaintShader::Glyph, .page = tile.page}, tile.uv},
                 rect.Intersection(grid.window));
}

} // namespace

void PaintText(Painter& painter, const TextLayout& layout, const TextStyle& style, Color color,
               std::optional<float> scroll) {
    const float size = layout.FontSize();
    const Vec2 corner = painter.Frame().min + Vec2(scroll.value_or(0), 0);
    if (!painter.Shows(Rect{corner + layout.Extent().min, corner + layout.Extent().max}.Grown(size))) return;

    const Rect frame = painter.Snapped(painter.Frame());
    const float zoom = std::min(LadderZoom(painter.Zoom()), GlyphAtlas::largestSize / (size * painter.CanvasScale().x));
    Grid grid{.origin = frame.min,
              .scale = painter.CanvasScale() * zoom,
              .shift = (frame.Size() - layout.Room()) * style.alignment + Vec2(scroll.value_or(0), 0),
              .window = Painter::everywhere};
    if (scroll) grid.window = {{frame.min.x, -infinity}, {frame.max.x, infinity}};

    if (style.outlineWidth > 0)
        for (const TextLayout::Glyph& glyph : layout.Glyphs())
            PaintGlyph(painter, grid, glyph, size, style.outlineWidth,
                       style.outlineColor * colors::white.WithAlpha(color.a));
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        PaintGlyph(painter, grid, glyph, size, 0,
                   glyph.color ? *glyph.color * colors::white.WithAlpha(color.a) : color);
}

} // namespace engine
