/*
 * Paints a rounded box, which may be partly filled, soft, ringed, outlined and shadowed. Paint
 * asks Outline for the shape, which cuts the snapped frame to the filled part, and then lays the
 * shadow, the body and the border over one another in that order. OpaquePart tells which part of a
 * frame the box surely covers.
 */
#include "engine/ui/Box.h"

#include "engine/paint/Painter.h"

namespace engine {

Rect Fillable::FilledPart(Rect rect) const {
    // At a fill of 0.25 a box 80 wide misses 60, taken off the side that fills last. The round
    // methods keep the whole rectangle, as CutToSector handles them.
    const Vec2 missing = rect.Size() * (1 - _fillAmount);
    switch (fillMethod) {
    case FillMethod::LeftToRight: rect.max.x -= missing.x; break;
    case FillMethod::RightToLeft: rect.min.x += missing.x; break;
    case FillMethod::BottomToTop: rect.max.y -= missing.y; break;
    case FillMethod::TopToBottom: rect.min.y += missing.y; break;
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise: break;
    }
    return rect;
}

void Fillable::CutToSector(Shape& shape, float pixelSize) const {
    const bool clockwise = fillMethod == FillMethod::Clockwise;
    // A full circle needs no cut.
    if (_fillAmount < 1 && (clockwise || fillMethod == FillMethod::CounterClockwise))
        shape.cut = Cut::Sector(shape.rect.Center(), _fillAmount, clockwise, pixelSize);
}

Shape Box::Outline(const Painter& painter) const {
    Shape shape{.rect = painter.Snapped(painter.Frame()), .radius = radius, .ring = ringWidth};
    if (radius > 0 && painter.Frame().Width() == painter.Frame().Height()) // a disc must not be snapped to an oval
        shape.rect.max = shape.rect.min + std::min(shape.rect.Width(), shape.rect.Height());

    // A fill that is shorter than its round ends narrows too, and so stays within the whole box's outline.
    const float ends = 2 * shape.Radius();
    const Rect filled = FilledPart(shape.rect);
    // The lack in width narrows the height, and the other way round. With ends of 20, a box of 100
    // by 20 filled to a tenth is 10 wide and lacks 5 on each side, so it loses 5 at the top and
    // the bottom and becomes 10 by 10.
    const Vec2 lack = glm::max(ends - filled.Size(), 0.f) / 2.f, narrowing(lack.y, lack.x);
    shape.rect = {filled.min + narrowing, filled.max - narrowing};
    CutToSector(shape, painter.PixelSize());

    if (!(softness > 0)) return shape;
    // No more than half the shorter side, so a small box does not get a blur larger than itself.
    shape.blur = std::min({softness, shape.rect.Width() / 2, shape.rect.Height() / 2});
    return shape.Inset(shape.blur / 2);
}

void Box::Paint(Painter& painter) {
    // The sum of absolute values covers a shadow cast in any direction, so a box off screen is
    // still painted while its shadow may show.
    const float shadowReach = std::abs(shadow.blur) + std::abs(shadow.offset.x) + std::abs(shadow.offset.y);
    if (FillAmount() == 0 || !painter.Shows(painter.Frame().Grown(shadowReach + painter.PixelSize()))) return;

    const Shape outline = Outline(painter);
    const bool outlined = outlineWidth > 0 && outlineColor.a > 0;
    // Kept back from a solid outline's edge, where it would show as a fringe.
    const Shape body = outlined && outlineColor.a >= 1 ? outline.Inset(outlineWidth / 2) : outline;
    // The shades run over the whole frame, so they do not shift as the fill grows.
    const Brush brush{.span = painter.Frame(), .bottom = GetColor() * bottomShade, .top = GetColor() * topShade};

    if (shadow.color.a > 0) {
        Shape cast = outline;
        cast.rect = {outline.rect.min + shadow.offset, outline.rect.max + shadow.offset};
        cast.blur = std::max(2 * shadow.blur, outline.blur);
        painter.Fill(Brush::Of(shadow.color), cast, Painter::everywhere, painter.SolidPart(brush, body));
    }
    painter.Fill(brush, body);
    if (outlined) {
        Shape border = outline;
        border.ring = outlineWidth;
        painter.Fill(Brush::Of(outlineColor), border);
    }
}

Rect Box::OpaquePart(const Rect& frame) const {
    // Both shades must be opaque, as the colours between them depend on both.
    const bool solid = GetColor().a * std::min(bottomShade.a, topShade.a) >= 1 && FillAmount() == 1 && !(ringWidth > 0);
    // Drawn in by the radius or the softness, whichever is larger, to leave out round corners and
    // faded edges: 100 by 100 with a radius of 10 gives the inner 80 by 80. The zero keeps
    // negative values from growing it.
    return solid ? frame.Grown(-std::max({radius, softness, 0.f})) : Rect();
}

} // namespace engine
