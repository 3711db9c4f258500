/*
 * Collects a drawing as a list of markup pieces and writes them out as one SVG text. Shapes are
 * stored as open tags beside their style, and only Text() turns brushes into attributes and closes
 * the tags. Gradients get their ids at that moment, so drawings placed inside one another share
 * one numbering and cannot clash. Placing copies the pieces of the other drawing between a pair of
 * group tags.
 */
#include "tools/art/Svg.h"

#include <fmt/format.h>

namespace art {
namespace {

std::string ColorAttributes(std::string_view colorName, std::string_view opacityName, Color color) {
    std::string text =
        fmt::format(R"( {}="#{:02X}{:02X}{:02X}")", colorName, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return color.a < 1 ? text + fmt::format(R"( {}="{:.3f}")", opacityName, color.a) : text;
}

/// The attributes that apply a brush as `role`. A gradient is added to `definitions`.
std::string Apply(const Brush& brush, const std::string& role, std::vector<std::string>& definitions) {
    // SVG fills with black when the attribute is absent, so painting nothing must be spelled out.
    if (brush.stops.empty()) return fmt::format(R"( {}="none")", role);
    if (brush.gradient.empty()) return ColorAttributes(role, role + "-opacity", brush.stops[0].color);
    std::string stops;
    for (const auto& [at, color] : brush.stops)
        stops += fmt::format(R"(<stop offset="{:g}"{}/>)", at, ColorAttributes("stop-color", "stop-opacity", color));
    // Each use of a gradient brush adds a definition, so the count is a fresh id; a brush used
    // twice appears twice, say as g0 and g1.
    const size_t id = definitions.size();
    definitions.push_back(fmt::format(R"(<{0} id="g{1}" {2}>{3}</{0}>)", brush.gradient, id, brush.geometry, stops));
    return fmt::format(R"svg( {}="url(#g{})")svg", role, id);
}

Brush MakeGradient(std::string element, std::string geometry, std::vector<Brush::Stop> stops) {
    Brush brush;
    brush.stops = std::move(stops);
    brush.gradient = std::move(element);
    brush.geometry = std::move(geometry);
    return brush;
}

} // namespace

Brush Brush::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    return MakeGradient("linearGradient",
                        fmt::format(R"(gradientUnits="userSpaceOnUse" x1="{:.2f}" y1="{:.2f}" x2="{:.2f}" y2="{:.2f}")",
                                    from.x, from.y, to.x, to.y),
                        std::move(stops));
}

Brush Brush::Radial(Vec2 center, float radius, std::vector<Stop> stops) {
    return MakeGradient(
        "radialGradient",
        fmt::format(R"(gradientUnits="userSpaceOnUse" cx="{:.2f}" cy="{:.2f}" r="{:.2f}")", center.x, center.y, radius),
        std::move(stops));
}

Brush Brush::Vertical(Color top, Color bottom) {
    // Without gradientUnits the coordinates are relative to the shape's own bounding box. A shape
    // without width or height, such as a straight level line, gives no such box to measure; Linear
    // suits it.
    return MakeGradient("linearGradient", R"(x1="0%" y1="0%" x2="0%" y2="100%")", {{0, top}, {1, bottom}});
}

Style Style::Shaded(Color color, float outline) {
    const Color ink = Hex(0x2B2D42, color.a);
    // Multiplying a colour by itself darkens its weak channels and leaves full ones: 0.5 becomes
    // 0.25 while 1 stays 1. The bottom thus grows deeper in hue and not only darker.
    return {Brush::Vertical(color.Lighter(0.3f), Lerp(color, color * color, 0.45f).Darker(0.06f)),
            Lerp(color * color, ink, 0.62f), outline};
}

Svg& Svg::Path(std::string_view data, const Style& style) {
    // The tag stays open for Text() to finish. `data` goes in as it stands, so it must hold no
    // quotation marks.
    _elements.push_back({fmt::format(R"(<path d="{}")", data), style});
    return *this;
}

Svg& Svg::Circle(Vec2 center, float radius, const Style& style) {
    return Ellipse(center, Vec2(radius), style);
}

Svg& Svg::Ellipse(Vec2 center, Vec2 radii, const Style& style, float degrees) {
    std::string tag = fmt::format(R"(<ellipse cx="{:.2f}" cy="{:.2f}" rx="{:.2f}" ry="{:.2f}")", center.x, center.y,
                                  radii.x, radii.y);
    // The centre is passed along because rotate() would otherwise swing the ellipse about the
    // origin.
    if (degrees != 0)
        tag += fmt::format(R"svg( transform="rotate({:.2f} {:.2f} {:.2f})")svg", degrees, center.x, center.y);
    _elements.push_back({std::move(tag), style});
    return *this;
}

Svg& Svg::Rect(Vec2 corner, Vec2 size, float rounding, const Style& style) {
    _elements.push_back({fmt::format(R"(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="{:.2f}")",
                                     corner.x, corner.y, size.x, size.y, rounding),
                         style});
    return *this;
}

Svg& Svg::Shape(const Outline& outline, Vec2 at, const Style& style) {
    std::string data;
    // The height is flipped, as SVG's y points down: with `at` at (128, 128), a first point of
    // (10, 20) becomes M138.00 108.00.
    for (const Vec2& point : outline)
        data += fmt::format("{}{:.2f} {:.2f}", data.empty() ? 'M' : 'L', at.x + point.x, at.y - point.y);
    return Path(data + 'Z', style);
}

Svg& Svg::Gloss(Vec2 center, Vec2 radii, float degrees, float opacity) {
    // The gradient follows the ellipse's own box from before the turn, so the fade tilts with it.
    const Brush fading = Brush::Vertical(colors::white.WithAlpha(opacity), colors::white.WithAlpha(opacity * 0.15f));
    return Ellipse(center, radii, {fading}, degrees);
}

Svg& Svg::Glow(Vec2 center, float radius, Color color) {
    // The gradient ends right at the circle's rim. Its last stop keeps the colour and drops only
    // the alpha, so no other tint shows in the fade.
    return Circle(center, radius,
                  {Brush::Radial(center, radius,
                                 {{0, color}, {0.5f, color.WithAlpha(color.a * 0.55f)}, {1, color.WithAlpha(0)}})});
}

Svg& Svg::Shadow(float y, float halfWidth, float halfHeight) {
    return Ellipse({0, y}, {halfWidth, halfHeight}, {Hex(0x2B2D42, 0.18f)});
}

Svg& Svg::Sparkle(Vec2 center, float radius, Color color) {
    // Drawn with arms 100 long and then scaled: a radius of 25 gives 0.25.
    return Place(Svg().Path("M0-100Q14-14 100 0Q14 14 0 100Q-14 14-100 0Q-14-14 0-100Z", {color}),
                 {center, radius / 100});
}

Svg& Svg::Place(const Svg& drawing, const Placement& placement) {
    const auto& [offset, scale, degrees, mirrored] = placement;
    // A copy, so that a drawing can be placed into itself while `_elements` grows.
    std::vector<Element> group = drawing._elements;
    // SVG applies these from right to left: the scale and mirroring, then the turn, then the move.
    // Stroke widths are scaled as well.
    _elements.push_back(
        {fmt::format(R"svg(<g transform="translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.4f} {:.4f})">)svg", offset.x,
                     offset.y, degrees, mirrored ? -scale : scale, scale)});
    _elements.insert(_elements.end(), group.begin(), group.end());
    _elements.push_back({"</g>"});
    return *this;
}

Svg Centred(const Svg& drawing, float scale) {
    return Svg().Place(drawing, {Vec2(128), scale});
}

std::string Svg::Text() const {
    std::vector<std::string> definitions;
    // The body is built first, since writing it is what fills the definitions that precede it in
    // the result.
    std::string body;
    for (const auto& [markup, style] : _elements) {
        body += markup;
        // A piece without a style, such as a group tag, is already complete and gets neither paint
        // nor a closing mark.
        if (style) body += Apply(style->fill, "fill", definitions);
        if (style && style->width > 0)
            body +=
                Apply(style->stroke, "stroke", definitions) +
                fmt::format(R"( stroke-width="{:.2f}" stroke-linejoin="round" stroke-linecap="round")", style->width);
        body += style ? "/>\n" : "\n";
    }
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:g}" height="{1:g}" viewBox="0 0 {0:g} {1:g}">)"
        "\n<defs>\n{2}\n</defs>\n{3}</svg>\n",
        _size.x, _size.y, fmt::join(definitions, "\n"), body);
}

} // namespace art
