/*
 * Paints a texture fitted to the graphic's frame. The whole picture is placed first and then
 * cropped, so cropping never changes its scale. The pixels come from a shared atlas where possible
 * and otherwise from the texture itself.
 */
#include "engine/ui/Image.h"

#include "engine/paint/Painter.h"

namespace engine {
namespace {

/// The part of `whole` that `fractions` names, from (0, 0) to (1, 1).
Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

// A uv that reaches outside the picture cannot be served from an atlas tile, where it would run
// into whatever lies around the tile.
bool StaysWithinPicture(const Rect& uv) {
    return glm::clamp(uv.min, 0.f, 1.f) == uv.min && glm::clamp(uv.max, 0.f, 1.f) == uv.max;
}

} // namespace

void Image::SetNativeSize() {
    if (_texture) Frame().SetSize(NativeSize());
}

Vec2 Image::NativeSize() const {
    // A mirrored uv has a negative size, hence the absolute value. Callers check that there is a
    // texture.
    return Vec2(_texture->Size()) * glm::abs(uv.Size());
}

Rect Image::PictureRect(const Rect& frame) const {
    if (fit == Fit::Stretch) return frame;
    const Vec2 scales = frame.Size() / NativeSize();
    // A 200 x 100 picture in a 100 x 100 frame has scales 0.5 and 1: Contain makes it 100 x 50,
    // and Cover 200 x 100.
    const Vec2 half =
        NativeSize() / 2.f * (fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
    return {frame.Center() - half, frame.Center() + half};
}

Brush Image::MakeBrush(Painter& painter, const Rect& span) const {
    Brush brush{.span = span, .bottom = GetColor(), .top = GetColor(), .uv = uv, .saturation = saturation};
    // While it is being scaled, one copy serves for a whole octave.
    const float zoom = std::exp2(std::round(std::log2(std::max(painter.Zoom(), 0.25f))));
    // The atlas is asked for the whole picture, so a part is scaled up: half the width shown over
    // 100 pixels needs a copy 200 wide.
    const Vec2 shownSize = span.Size() * painter.CanvasScale() * zoom / glm::abs(uv.Size());
    if (const auto tile = StaysWithinPicture(uv) ? painter.Pictures().Get(_texture, shownSize) : std::nullopt) {
        brush.source = {.shader = PaintShader::Picture, .page = tile->page};
        brush.uv = PartOf(tile->uv, uv);
    } else {
        brush.source = {.shader = PaintShader::Picture, .blend = !_texture->IsOpaque(), .texture = _texture.get()};
    }
    return brush;
}

void Image::Paint(Painter& painter) {
    const Rect& frame = painter.Frame();
    if (!_texture || FillAmount() == 0 || !(GetColor().a > 0) || frame.IsEmpty() || !painter.Shows(frame)) return;
    // PictureRect and MakeBrush divide by the picture's size and the uv's, so an empty one must
    // stop here.
    if (Rect{Vec2(0), NativeSize()}.IsEmpty()) return;

    const Rect span = painter.Snapped(PictureRect(frame));
    const Brush brush = MakeBrush(painter, span);
    // The brush keeps the uncropped span while the shape is cut to the frame, which makes Cover
    // trim the picture and not squeeze it.
    Shape shape{.rect = span.Intersection(painter.Snapped(frame)), .radius = radius};
    CutToSector(shape, painter.PixelSize());
    if (radius > 0 || shape.cut)
        painter.Fill(brush, shape, FilledPart(shape.rect));
    else
        painter.Fill(brush, FilledPart(shape.rect));
}

Rect Image::OpaquePart(const Rect& frame) const {
    if (!_texture || GetColor().a < 1 || FillAmount() < 1 || !_texture->IsOpaque()) return {};
    // Shrinking by the radius on every side leaves the rounded corners out.
    return PictureRect(frame).Intersection(frame).Grown(-std::max(radius, 0.f));
}

} // namespace engine
