/*
 * Keeps the table of elements and draws from it: ElementIcon lays an element's path in white over
 * a shaded disc on a 128-unit square. DustGem works round the origin instead, layering a shaded
 * outline, darker facet lines and translucent white faces.
 */
#include "tools/art/Emblems.h"

namespace art {
namespace {

// The colours repeat the tints of the same names in Badges.cpp, so a change here needs one there
// to keep them alike.
const Element all[] = {
    {"WATER", 0x3B9BEF, "M64 28 C76 48 88 60 88 74 A24 24 0 0 1 40 74 C40 60 52 48 64 28 Z"},
    {"WIND", 0x6FD3C0,
     "M34 52 H74 A10 10 0 1 0 64 42 M30 68 H88 A10 10 0 1 1 78 78 M38 84 H64 A8 8 0 1 1 58 94 "
     "L58 90 A4 4 0 1 0 64 88 H38 Z M30 64 H88 V72 H30 Z M34 48 H74 V56 H34 Z"},
    {"FIRE", 0xF2693B,
     "M64 24 C70 44 90 52 86 78 A22 22 0 0 1 42 78 C40 64 50 58 52 46 C58 56 62 58 64 60 "
     "C66 50 62 38 64 24 Z"},
    {"EARTH", 0x8CB843, "M36 90 C36 58 56 36 92 34 C92 70 72 90 40 92 L36 96 Z M44 84 L76 48 L80 52 L48 88 Z"},
    {"DUNGEON", 0x8B5CD6, "M72 28 A36 36 0 1 0 96 84 A30 30 0 1 1 72 28 Z"},
};

} // namespace

const std::span<const Element> elements = all;

Svg DustGem() {
    constexpr Color violet = Hex(0x8B5CD6), white = Hex(0xFFFFFF);
    Svg dust;
    dust.Path("M-50-82H50L96-28L0 106L-96-28Z", Style::Shaded(violet, 10));
    dust.Path("M-96-28H96M-50-82L-26-28L0 106L26-28L50-82M-26-28L0-82L26-28",
              Style::Line(violet.Darker(0.4f).WithAlpha(0.8f), 5));
    dust.Path("M-50-82H50L26-28H-26Z", {white.WithAlpha(0.35f)});
    dust.Path("M-96-28H-26L0 106Z", {white.WithAlpha(0.18f)});
    return dust.Gloss({-30, -60}, {18, 8}, 0, 0.8f);
}

Svg ElementIcon(const Element& element) {
    Svg svg(128, 128);
    svg.Circle({64, 64}, 56, Style::Shaded(Hex(element.color), 6));
    svg.Gloss({50, 40}, {26, 14});
    // The outline is transparent and has no width, so the emblem keeps exactly its path's shape.
    const Style white{Brush(Hex(0xFFFFFF)), Brush(Hex(0xFFFFFF, 0.0f)), 0};
    svg.Path(element.emblem, white);
    return svg;
}

} // namespace art
