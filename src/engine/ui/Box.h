// A rounded rectangle in the graphic's colour, drawn by a shader so that it is sharp at any size.
#pragma once

#include "engine/ui/Graphic.h"

#include <optional>

namespace engine {

struct Shape;

/// Which part of a graphic shows as its fill amount grows from 0 to 1.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// A graphic of which only a part may show. The round methods start at the top.
class Fillable : public Graphic {
public:
    float FillAmount() const { return _fillAmount; }
    /// Clamped; not-a-number counts as 0.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    FillMethod fillMethod = FillMethod::LeftToRight;

protected:
    /// The first is for the straight methods and the second for the round ones; each leaves the others' whole.
    Rect FilledPart(Rect rect) const;
    void CutToSector(Shape& shape, float pixelSize) const;

private:
    float _fillAmount = 1;
};

/// A straight fill shortens the box and keeps its round ends.
class Box final : public Fillable {
public:
    struct Shadow {
        Color color = colors::clear;
        Vec2 offset{0};
        float blur = 0;
    };

    /// Half the shorter side at most, which makes a pill or a disc.
    float radius = 0;
    /// Multiplies the colour towards the bottom edge, and towards the top edge.
    Color bottomShade, topShade;
    /// Drawn inside the edge.
    float outlineWidth = 0;
    Color outlineColor;
    /// Above 0, only a band of this width along the edge is drawn: a ring.
    float ringWidth = 0;
    /// The edge fades over this distance, inside the rectangle: a glow.
    float softness = 0;
    Shadow shadow;

    /// As it is painted now.
    Shape Outline(const Painter& painter) const;
    void Paint(Painter& painter) override;
    Rect OpaquePart(const Rect& frame) const override;
};

} // namespace engine
