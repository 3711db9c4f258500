/*
 * Draws a badge's emblem by name: a chain of branches picks the kind, and each branch adds its
 * shapes to one drawing, where later shapes cover earlier ones. Bodies are mostly cream and
 * details mostly take the tint, as shaded fills or as lines. Coordinates lie round the origin with
 * y growing downwards, so negative y is the top. Look supplies the two arguments of Emblem from
 * one text.
 */
#include "tools/art/Badges.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace art {
namespace {

constexpr Color ink = Hex(0x2B2D42), rim = Hex(0xF2B33D);

const std::map<std::string, Color, std::less<>> tints{
    {"water", Hex(0x3B9BEF)},  {"wind", Hex(0x6FD3C0)},    {"fire", Hex(0xF2693B)},
    {"earth", Hex(0x8CB843)},  {"dungeon", Hex(0x8B5CD6)}, {"gold", Hex(0xF2B33D)},
    {"action", Hex(0x17A398)}, {"danger", Hex(0xE5484D)},  {"pink", Hex(0xF28DB8)},
};

/// Cream, lit from above, with a soft outline: it reads on every tint.
Style Light() {
    return {Brush::Vertical(colors::white, Hex(0xEFE8DA)), ink.WithAlpha(0.6f), 5};
}

// For emblems that are bare lines, such as the swirl and the flake: the width alone gives them
// their body.
Style Stroke(float width) {
    return Style::Line(Hex(0xFFFBF2), width);
}

} // namespace

Svg Emblem(std::string_view kind, Color tint) {
    Svg e;
    const Style light = Light(), deep = Style::Shaded(tint, 4);
    if (kind == "eye") {
        e.Path("M-50 0Q0-44 50 0Q0 44-50 0Z", light).Circle({0, 0}, 18, deep).Circle({-6, -6}, 5, Style{colors::white});
    } else if (kind == "paw") {
        e.Ellipse({0, 16}, {24, 20}, light);
        // The first toe names Vec2 so that the list's type can be deduced; the bare braces could
        // not tell it.
        for (const Vec2& toe : {Vec2(-32, -8), {-12, -30}, {12, -30}, {32, -8}})
            e.Ellipse(toe, {10, 12}, light);
    } else if (kind == "hourglass") {
        e.Path("M-26-38H26L4 0L26 38H-26L-4 0Z", light).Path("M-14 30L0 16L14 30Z", deep);
        // The plates span y from -50 to -38 and from 38 to 50, so they meet the glass exactly at
        // its ends.
        e.Rect({-36, -50}, {72, 12}, 6, light).Rect({-36, 38}, {72, 12}, 6, light);
    } else if (kind == "bolt") {
        e.Path("M10-52L-32 8H-4L-14 52L32-10H4Z", light);
    } else if (kind == "tower") {
        e.Path("M-16-38H16L24 38H-24Z", light).Path("M-20-38L0-58L20-38Z", deep).Rect({-36, 36}, {72, 14}, 6, light);
    } else if (kind == "star") {
        e.Shape(Star(5, 54, 24), {0, 4}, light);
    } else if (kind == "target") {
        // The largest disc comes first, as each covers the one before; radii of 48, 32 and 15
        // leave rings 16 and 17 wide.
        e.Circle({0, 0}, 48, light).Circle({0, 0}, 32, deep).Circle({0, 0}, 15, light);
    } else if (kind == "coin") {
        // The coin takes its colours from `rim` and ignores `tint`, so it is gold whatever the
        // look says.
        e.Circle({0, 0}, 46, Style::Shaded(rim, 5)).Circle({0, 0}, 32, Style::Line(rim.Lighter(0.45f), 5));
        e.Shape(Star(5, 20, 9), {0, 2}, Style::Shaded(rim.Lighter(0.3f), 3));
    } else if (kind == "heart") {
        e.Shape(Heart(50), {0, 0}, light);
    } else if (kind == "egg") {
        e.Path("M0-50C26-50 40-8 40 12C40 36 22 50 0 50C-22 50-40 36-40 12C-40-8-26-50 0-50Z", light);
        e.Path("M-38 14L-22 2L-8 16L8 2L22 16L38 4", Style::Line(tint, 6));
    } else if (kind == "scroll") {
        e.Rect({-32, -40}, {64, 80}, 6, light).Ellipse({0, -42}, {40, 10}, light).Ellipse({0, 42}, {40, 10}, light);
        e.Path("M-18-18H18M-18 0H18M-18 18H8", Style::Line(tint, 6));
    } else if (kind == "swirl") {
        e.Path("M2 2C2-10 18-10 18 2C18 20-10 24-20 6C-30-16 2-38 22-28C46-14 40 26 10 40", Stroke(14));
    } else if (kind == "leaf") {
        e.Shape(Leaf(100, 56), {0, 50}, light).Path("M0 46V-38", Style::Line(tint, 5));
    } else if (kind == "book") {
        e.Path("M-50-34Q-26-44 0-32Q26-44 50-34V38Q26 28 0 40Q-26 28-50 38Z", light);
        e.Path("M0-30V36", Style::Line(tint, 5));
    } else if (kind == "drop") {
        e.Path("M0-52C18-24 36-6 36 14A36 36 0 0 1-36 14C-36-6-18-24 0-52Z", light).Gloss({-12, 6}, {8, 14}, 0, 0.9f);
    } else if (kind == "flake") {
        // Three lines through the centre make six arms about 60 degrees apart: the slanted ones
        // reach 43 across and 25 up, which is 49.7 long against 50 for the upright one.
        e.Path("M0-50V50M-43-25L43 25M-43 25L43-25", Stroke(11));
        e.Path("M-12-38L0-26L12-38M-12 38L0 26L12 38", Stroke(8));
    } else if (kind == "wing") {
        e.Path("M-44 32C-44-10-12-46 44-46C30-32 38-26 24-16C32-10 30-2 16 4C20 12 8 24-6 24C-14 36-30 38-44 32Z",
               light);
    } else if (kind == "shield") {
        e.Path("M0-50L42-36V0C42 26 22 42 0 52C-22 42-42 26-42 0V-36Z", light)
            .Path("M0-34V36M-28-4H28", Style::Line(tint, 7));
    } else {
        throw std::invalid_argument(fmt::format("no emblem called {}", kind));
    }
    return e;
}

/// "emblem/tint"
std::pair<std::string, Color> Look(const std::string& look) {
    // "paw/wind" gives "paw" and the wind's colour. Without a slash, npos + 1 wraps to 0 and both
    // halves are the whole text. An unknown tint throws from at(), while the emblem's name is only
    // checked once Emblem draws it.
    const size_t slash = look.find('/');
    return {look.substr(0, slash), tints.at(look.substr(slash + 1))};
}

} // namespace art
