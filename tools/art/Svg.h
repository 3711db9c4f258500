// Writes SVG pictures with only what the game's loader draws: paths, shapes, strokes and gradients.
#pragma once

#include "tools/art/Outline.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// What fills or strokes a shape: nothing, a colour or a gradient.
struct Brush {
    struct Stop {
        float at;
        Color color;
    };

    std::vector<Stop> stops;
    std::string gradient, geometry; ///< the element and its attributes; empty for a plain colour

    Brush() = default;
    Brush(Color color) : stops{{0, color}} {}

    /// These two are placed in the picture's coordinates.
    static Brush Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Brush Radial(Vec2 center, float radius, std::vector<Stop> stops);
    /// From the top of whichever shape it fills to its bottom.
    static Brush Vertical(Color top, Color bottom);
};

struct Style {
    Brush fill;
    Brush stroke; ///< with round joins and ends
    float width = 0;

    static Style Line(Brush stroke, float width) { return {{}, std::move(stroke), width}; }
    /// The look of the game's things: light above, deep below, and an outline in a dark shade of the colour.
    static Style Shaded(Color color, float outline = 6);
};

/// Where a drawing goes inside another: scaled, then turned clockwise about its origin, then moved.
struct Placement {
    Vec2 offset{0};
    float scale = 1;
    float degrees = 0;
    bool mirrored = false;
};

/// Coordinates run from the top left. The pictures of a family share their base by Place().
class Svg {
public:
    explicit Svg(float width = 256, float height = 256) : _size(width, height) {}

    Svg& Path(std::string_view data, const Style& style);
    Svg& Circle(Vec2 center, float radius, const Style& style);
    Svg& Ellipse(Vec2 center, Vec2 radii, const Style& style, float degrees = 0);
    Svg& Rect(Vec2 corner, Vec2 size, float rounding, const Style& style);
    /// An outline (whose y points up) with its origin at `at`.
    Svg& Shape(const Outline& outline, Vec2 at, const Style& style);

    /// A white highlight that fades downwards.
    Svg& Gloss(Vec2 center, Vec2 radii, float degrees = -30, float opacity = 0.75f);
    /// A round light, or shadow, that fades to nothing.
    Svg& Glow(Vec2 center, float radius, Color color);
    /// The soft shadow under a thing that stands on the line `y`, about x = 0.
    Svg& Shadow(float y, float halfWidth, float halfHeight = 12);
    /// A four-pointed twinkle.
    Svg& Sparkle(Vec2 center, float radius, Color color = colors::white);
    /// Inlines another drawing.
    Svg& Place(const Svg& drawing, const Placement& placement = {});

    std::string Text() const;

private:
    /// A piece of markup; one with a style is an open tag that still lacks it.
    struct Element {
        std::string markup;
        std::optional<Style> style;
    };

    Vec2 _size;
    std::vector<Element> _elements;
};

/// A drawing made about the origin, in the middle of a picture of the default size.
Svg Centred(const Svg& drawing, float scale = 1);

} // namespace art
