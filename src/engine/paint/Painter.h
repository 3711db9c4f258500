// What a graphic paints with: turns rectangles and shapes in its own units into clipped quads on the screen.
#pragma once

#include "engine/math/Color.h"
#include "engine/paint/GlyphAtlas.h"
#include "engine/paint/PictureAtlas.h"
#include "engine/paint/QuadBatcher.h"
#include "engine/paint/Shape.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Where an element lies in the framebuffer, and what its ancestors do to it.
struct Placement {
    bool IsUpright() const { return toPixels[0].y == 0 && toPixels[1].x == 0; }
    /// The upright box, in pixels, around a rectangle in the element's units.
    Rect Bounds(const Rect& local) const;

    Affine toPixels;
    Rect rect;
    Rect clip; ///< in pixels
    float alpha = 1;
    bool atRest = true; ///< neither turned nor scaled, so that it can lie on whole pixels
};

/// To the nearest whole pixel. Halves are common, and must not be left to rounding errors.
inline Vec2 RoundToPixel(Vec2 point) {
    return glm::floor(point + 0.52f);
}

/// Colours, or a tinted bitmap, laid over a rectangle.
struct Brush {
    static Brush Of(Color color) { return {.bottom = color, .top = color}; }

    Rect span{{0, 0}, {1, 1}};
    Color bottom, top;
    /// Its shader is the one for a plain rectangle; `blend` tells whether the bitmap lets anything through.
    QuadKind source{.blend = false};
    Rect uv;
    float saturation = 1;
};

class Painter {
public:
    Painter(QuadBatcher& batcher, GlyphAtlas& glyphs, PictureAtlas& pictures, Vec2 canvasScale)
        : _batcher(batcher), _glyphs(glyphs), _pictures(pictures), _canvasScale(canvasScale) {}

    /// All that follows is about this element, and in its units.
    void Begin(const Placement& placement);

    /// The element's rectangle as the layout has it.
    const Rect& Frame() const { return _placement.rect; }
    /// With its edges on whole pixels, and at least one apart, while the element is at rest.
    Rect Snapped(const Rect& rect) const;
    /// Pixels a unit at rest, and by how much the element is scaled beyond that.
    Vec2 CanvasScale() const { return _canvasScale; }
    float Zoom() const { return 1 / (_pixel * _canvasScale.x); }
    float PixelSize() const { return _pixel; }
    bool Shows(const Rect& rect) const { return _placement.Bounds(rect).Overlaps(_placement.clip); }
    GlyphAtlas& Glyphs() const { return _glyphs; }
    PictureAtlas& Pictures() const { return _pictures; }

    void Fill(const Brush& brush, const Rect& rect) { Emit(brush, nullptr, rect); }
    /// Only its edges go through the shape's shader. Nothing is painted outside `window`, and what lies in `hidden`
    /// may be left out.
    void Fill(const Brush& brush, const Shape& shape, const Rect& window = everywhere,
              std::optional<Cross> hidden = {});
    /// The part of a shape of which nothing under it will show.
    std::optional<Cross> SolidPart(const Brush& brush, const Shape& shape) const;

    static inline const Rect everywhere{Vec2(-infinity), Vec2(infinity)};

private:
    bool IsOpaque(const Brush& brush) const;
    bool IsOnPixels(const Rect& rect) const;
    /// How far to each side of the outline the edge fades.
    float EdgeReach(const Shape& shape) const;
    Vec2 ToLocal(Vec2 pixel) const { return _fromPixels * (pixel - _placement.toPixels[2]); }
    void Emit(const Brush& brush, const Shape* shape, const Rect& part);

    QuadBatcher& _batcher;
    GlyphAtlas& _glyphs;
    PictureAtlas& _pictures;
    Vec2 _canvasScale;
    Placement _placement;
    glm::mat2 _fromPixels;
    float _pixel = 1;
};

} // namespace engine
