// The desktop camera's view: a lawn in a park, ringed by a footpath and trees, with a street of houses behind a hedge
// on one side. Everything is placed by its direction, and a shape that crosses the picture's edge goes on at the other,
// so that the picture has no seam as the phone turns. Any part of it can be drawn at any size, each time from the
// shapes themselves, so that a close look finds edges and not pixels.
#include "phone/desktop/DesktopBackCamera.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace phone {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vec2;

constexpr float tau = 6.2831853f;

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

Color Mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

/// Repeatable numbers, so that every run draws the same park.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed) {}
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        return float(_state >> 8) / float(1u << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t _state;
};

/// The panorama's own units: whatever part is drawn, at whatever size, shapes are placed in these.
constexpr Vec2 whole{4096, 1536};

/// Paints with soft edges on a part of the panorama, at the picture's size. A shape that crosses the panorama's left
/// or right end goes on at the other.
class Painter {
public:
    /// `area` in units, from the top left.
    Painter(Picture& picture, engine::Rect area)
        : _picture(picture), _size(picture.Size()), _area(area), _scale(Vec2(picture.Size()) / area.Size()) {}

    float Width() const { return whole.x; }
    float Height() const { return whole.y; }
    /// Degrees of direction to units across.
    float X(float degrees) const { return degrees / 360 * whole.x; }
    /// The units that one pixel spans.
    float Pixel() const { return 1 / _scale.y; }
    int Columns() const { return _size.x; }
    int Rows() const { return _size.y; }
    /// The units at the middle of a column or a row.
    float U(int x) const { return _area.min.x + (float(x) + 0.5f) / _scale.x; }
    float V(int y) const { return _area.min.y + (float(y) + 0.5f) / _scale.y; }
    /// The row that holds a height in units.
    float Row(float v) const { return (v - _area.min.y) * _scale.y; }

    void Blend(int x, int y, Color color, float coverage) {
        if (x < 0 || x >= _size.x || y < 0 || y >= _size.y || !(coverage > 0)) return;
        uint8_t* pixel = _picture.Bytes().data() + (size_t(y) * size_t(_size.x) + size_t(x)) * 4;
        const float alpha = std::min(coverage, 1.f) * color.a;
        const float channels[3] = {color.r, color.g, color.b};
        for (int c = 0; c < 3; ++c)
            pixel[c] = uint8_t(std::lround(float(pixel[c]) + (channels[c] * 255 - float(pixel[c])) * alpha));
        pixel[3] = 255;
    }

    void Ellipse(Vec2 centre, Vec2 radii, Color color) {
        EachTurn(centre.x - radii.x, centre.x + radii.x, [&](float turn) {
            const Vec2 at = ToPixels(centre + Vec2(turn, 0)), reach = radii * _scale;
            const float edge = 1 / std::min(reach.x, reach.y);
            for (int y = FirstRow(at.y - reach.y - 1); y <= LastRow(at.y + reach.y + 1); ++y)
                for (int x = FirstColumn(at.x - reach.x - 1); x <= LastColumn(at.x + reach.x + 1); ++x) {
                    const Vec2 d = (Vec2(float(x), float(y)) + 0.5f - at) / reach;
                    Blend(x, y, color, Smooth(1 + edge, 1 - edge, std::sqrt(d.x * d.x + d.y * d.y)));
                }
        });
    }

    void Box(Vec2 min, Vec2 max, Color color) {
        EachTurn(min.x, max.x, [&](float turn) {
            const Vec2 from = ToPixels(min + Vec2(turn, 0)), to = ToPixels(max + Vec2(turn, 0));
            for (int y = FirstRow(from.y); y <= LastRow(to.y); ++y)
                for (int x = FirstColumn(from.x); x <= LastColumn(to.x); ++x) {
                    const float across =
                        std::clamp(std::min(float(x) + 1, to.x) - std::max(float(x), from.x), 0.f, 1.f);
                    const float down = std::clamp(std::min(float(y) + 1, to.y) - std::max(float(y), from.y), 0.f, 1.f);
                    Blend(x, y, color, across * down);
                }
        });
    }

    /// A triangle pointing up, such as a roof: its apex and its base from left to right.
    void Roof(Vec2 apex, float left, float right, float base, Color color) {
        EachTurn(left, right, [&](float turn) {
            const Vec2 top = ToPixels(apex + Vec2(turn, 0));
            const float from = ToPixels({left + turn, base}).x, to = ToPixels({right + turn, base}).x;
            const float bottom = ToPixels({left, base}).y;
            for (int y = FirstRow(top.y); y <= LastRow(bottom); ++y) {
                const float t = (float(y) + 0.5f - top.y) / (bottom - top.y);
                if (t < 0) continue;
                const float start = top.x + (from - top.x) * t, end = top.x + (to - top.x) * t;
                for (int x = FirstColumn(start); x <= LastColumn(end); ++x)
                    Blend(x, y, color,
                          std::clamp(float(x) + 1 - start, 0.f, 1.f) * std::clamp(end - float(x), 0.f, 1.f));
            }
        });
    }

private:
    Vec2 ToPixels(Vec2 units) const { return (units - _area.min) * _scale; }
    int FirstColumn(float x) const { return std::max(0, int(std::floor(x))); }
    int LastColumn(float x) const { return std::min(_size.x - 1, int(std::ceil(x))); }
    int FirstRow(float y) const { return std::max(0, int(std::floor(y))); }
    int LastRow(float y) const { return std::min(_size.y - 1, int(std::ceil(y))); }

    /// Calls `draw` with each shift by a whole turn that brings units from `left` to `right` into the area.
    template <class Draw>
    void EachTurn(float left, float right, Draw draw) const {
        for (const float turn : {-whole.x, 0.f, whole.x})
            if (right + turn + 2 >= _area.min.x && left + turn - 2 <= _area.max.x) draw(turn);
    }

    Picture& _picture;
    engine::Vec2i _size;
    engine::Rect _area;
    Vec2 _scale; // pixels a unit
};

/// How much of a pixel lies between two heights in units, for a pixel `pixel` units high centred at `v`.
float Between(float v, float top, float bottom, float pixel) {
    return std::clamp((v - top) / pixel + 0.5f, 0.f, 1.f) * std::clamp((bottom - v) / pixel + 0.5f, 0.f, 1.f);
}

void PaintSkyAndGround(Painter& paint, float horizon) {
    const Color skyTop = Color::Hex(0x5DB6F2), skyLow = Color::Hex(0xDDF2FF);
    const Color grassFar = Color::Hex(0x9ACD6A), grassNear = Color::Hex(0x5E9F3E);
    const float pixel = paint.Pixel(), ground = paint.Height() - horizon;
    // Mown stripes that widen towards the viewer: the sine of a column's angle plus a row's, taken apart so that
    // each angle's sine is reckoned once.
    std::vector<Vec2> columns(size_t(paint.Columns()));
    for (int x = 0; x < paint.Columns(); ++x) {
        const float angle = paint.U(x) / paint.Width() * tau * 48;
        columns[size_t(x)] = {std::sin(angle), std::cos(angle)};
    }
    // How far a stripe's edge turns from one pixel to the next, so that it is as soft as a pixel is wide.
    const float turn = (tau * 48 / paint.Width() + 3 / ground) * pixel;
    for (int y = 0; y < paint.Rows(); ++y) {
        const float v = paint.V(y), near = std::clamp((v - horizon) / ground, 0.f, 1.f);
        const Color sky = Mix(skyTop, skyLow, std::pow(std::clamp(v / horizon, 0.f, 1.f), 1.6f));
        const Color grass = Mix(grassFar, grassNear, std::sqrt(near));
        const float land = std::clamp((v - horizon) / pixel + 0.5f, 0.f, 1.f);
        const float rowSine = std::sin(near * 3), rowCosine = std::cos(near * 3);
        for (int x = 0; x < paint.Columns(); ++x) {
            if (land == 0) {
                paint.Blend(x, y, sky, 1);
                continue;
            }
            const Vec2 column = columns[size_t(x)];
            const float sine = column.x * rowCosine + column.y * rowSine;
            const float blur = std::abs(column.y * rowCosine - column.x * rowSine) * turn;
            const float mown = std::clamp(0.5f + sine / std::max(blur, 1e-4f), 0.f, 1.f);
            paint.Blend(x, y, Mix(sky, grass.Darker(0.04f * mown), land), 1);
        }
    }
}

void PaintSun(Painter& paint, float horizon) {
    const Vec2 sun{paint.X(62), horizon * 0.38f};
    for (float r = 200; r > 60; r -= 20)
        paint.Ellipse(sun, Vec2(r), Color::Hex(0xFFF6C9, 0.08f));
    paint.Ellipse(sun, Vec2(58), Color::Hex(0xFFF3B0));
}

void PaintClouds(Painter& paint, float horizon, Dice& dice) {
    for (int i = 0; i < 11; ++i) {
        const Vec2 at{paint.X(float(i) * 360 / 11 + dice.Between(-10, 10)), horizon * dice.Between(0.18f, 0.7f)};
        const float size = dice.Between(40, 80) * (1.2f - at.y / horizon * 0.5f);
        paint.Ellipse(at + Vec2(0, size * 0.35f), Vec2(size * 2.4f, size * 0.5f), Color::Hex(0xCFE0EE, 0.9f));
        for (int puff = 0; puff < 5; ++puff) {
            const float dx = (float(puff) - 2) * size * 0.75f;
            const float r = size * (1 - std::abs(float(puff) - 2) * 0.22f);
            paint.Ellipse(at + Vec2(dx, -r * 0.3f), Vec2(r), Color::Hex(0xFFFFFF, 0.95f));
        }
    }
}

/// Two ranges of hills, each a sum of whole waves round the circle.
void PaintHills(Painter& paint, float horizon) {
    const float pixel = paint.Pixel();
    const auto range = [&](float height, float phase, Color color) {
        const auto top = [&](float units) {
            const float u = units / paint.Width() * tau;
            return horizon - height * (1 + 0.5f * std::sin(2 * u + phase) + 0.3f * std::sin(5 * u + 2 * phase) +
                                       0.15f * std::sin(13 * u + phase));
        };
        for (int x = 0; x < paint.Columns(); ++x) {
            const float u = paint.U(x), crest = top(u);
            // Measured across the slope, so that a steep flank is as smooth as a flat top.
            const float slope = (top(u + pixel) - top(u - pixel)) / (2 * pixel);
            const float across = pixel * std::sqrt(1 + slope * slope);
            for (int y = std::max(0, int(paint.Row(crest)) - 2); y < paint.Rows() && paint.V(y) < horizon + 2; ++y)
                paint.Blend(x, y, color, Between(paint.V(y), crest, horizon + 1, across));
        }
    };
    range(70, 0.7f, Color::Hex(0xA9CFD8));
    range(38, 2.1f, Color::Hex(0x86BE8A));
}

struct House {
    float degrees, width, height;
    Color wall, roof;
};

/// The street: a pavement, a row of houses and a hedge in front of them, from 150 to 290 degrees.
void PaintStreet(Painter& paint, float horizon) {
    const float from = paint.X(150), to = paint.X(290);
    paint.Box({from, horizon - 6}, {to, horizon + 10}, Color::Hex(0xEDE4D0));
    const House houses[] = {
        {157, 150, 150, Color::Hex(0xF6E3C8), Color::Hex(0xD1664B)},
        {172, 190, 210, Color::Hex(0xCFE3F2), Color::Hex(0x5E7FA8)},
        {189, 150, 170, Color::Hex(0xF2C6B4), Color::Hex(0x8B5E4A)},
        {205, 230, 240, Color::Hex(0xF7F0D2), Color::Hex(0xD1664B)},
        {224, 160, 160, Color::Hex(0xDDEBD0), Color::Hex(0x7A5C8E)},
        {240, 200, 200, Color::Hex(0xF6E3C8), Color::Hex(0x5E7FA8)},
        {258, 170, 180, Color::Hex(0xF2C6B4), Color::Hex(0xD1664B)},
        {275, 210, 150, Color::Hex(0xCFE3F2), Color::Hex(0x8B5E4A)},
    };
    for (const House& house : houses) {
        const float centre = paint.X(house.degrees), left = centre - house.width / 2, right = centre + house.width / 2;
        const float base = horizon, top = base - house.height;
        paint.Box({left, top}, {right, base}, house.wall);
        paint.Box({left, top}, {left + 8, base}, house.wall.Darker(0.08f));
        paint.Roof({centre, top - house.width * 0.42f}, left - 16, right + 16, top + 4, house.roof);
        paint.Roof({centre, top - house.width * 0.42f}, centre, right + 16, top + 4, house.roof.Darker(0.12f));
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                const Vec2 at{left + house.width * (column == 0 ? 0.2f : 0.62f),
                              top + house.height * (0.14f + 0.34f * float(row))};
                const Vec2 size{house.width * 0.18f, house.height * 0.2f};
                paint.Box(at - 4.f, at + size + 4.f, Color::Hex(0xFFFFFF));
                paint.Box(at, at + size, Color::Hex(0x8DC3E8));
                paint.Box(at, at + Vec2(size.x * 0.45f, size.y * 0.5f), Color::Hex(0xB9DDF5));
            }
        paint.Box({centre - 14, base - house.height * 0.3f}, {centre + 14, base}, house.roof.Darker(0.25f));
    }
    // A low hedge, with a rounded top, in front of the houses.
    for (float x = from; x < to; x += 26)
        paint.Ellipse({x, horizon - 2}, {22, 18}, Color::Hex(0x4F8F3A));
    paint.Box({from, horizon - 2}, {to, horizon + 14}, Color::Hex(0x4F8F3A));
}

/// A footpath that rings the lawn, drawn as a band that widens towards the viewer.
void PaintPath(Painter& paint, float horizon) {
    const float top = horizon + 56, bottom = horizon + 118, pixel = paint.Pixel();
    for (int x = 0; x < paint.Columns(); ++x) {
        const float u = paint.U(x) / paint.Width() * tau;
        const float wave = 14 * std::sin(3 * u + 0.4f);
        const float from = top + wave, to = bottom + wave * 1.4f;
        for (int y = std::max(0, int(paint.Row(from)) - 1); y < paint.Rows() && paint.V(y) < to + pixel; ++y) {
            const float v = paint.V(y);
            paint.Blend(x, y, Color::Hex(0xF1E6C8), Between(v, from, to, pixel));
            // Its kerbs, darker.
            const float kerb = std::max(Between(v, from, from + 3, pixel), Between(v, to - 2, to, pixel));
            paint.Blend(x, y, Color::Hex(0xC9B98E), kerb * 0.8f);
        }
    }
}

void PaintTree(Painter& paint, Vec2 foot, float scale, Dice& dice) {
    const Color leaf = Mix(Color::Hex(0x3F8A37), Color::Hex(0x5DA446), dice.Next());
    paint.Ellipse(foot + Vec2(scale * 10, 0), Vec2(scale * 60, scale * 12), Color::Hex(0x2F5F22, 0.3f));
    paint.Box(foot - Vec2(scale * 9, scale * 90), foot + Vec2(scale * 9, 0), Color::Hex(0x8A5A3B));
    paint.Box(foot - Vec2(scale * 9, scale * 90), foot + Vec2(-scale * 3, 0), Color::Hex(0x6E4630));
    const Vec2 crown = foot - Vec2(0, scale * 130);
    paint.Ellipse(crown + Vec2(-scale * 38, scale * 18), Vec2(scale * 48), leaf.Darker(0.12f));
    paint.Ellipse(crown + Vec2(scale * 40, scale * 20), Vec2(scale * 46), leaf.Darker(0.08f));
    paint.Ellipse(crown, Vec2(scale * 62, scale * 58), leaf);
    paint.Ellipse(crown + Vec2(-scale * 20, -scale * 22), Vec2(scale * 26, scale * 22), leaf.Lighter(0.18f));
}

void PaintLamp(Painter& paint, Vec2 foot) {
    paint.Box(foot - Vec2(4, 170), foot + Vec2(4, 0), Color::Hex(0x3C4457));
    paint.Box(foot - Vec2(12, 8), foot + Vec2(12, 0), Color::Hex(0x3C4457));
    paint.Ellipse(foot - Vec2(0, 184), Vec2(16), Color::Hex(0xFFF1B8));
    paint.Box(foot - Vec2(18, 204), foot - Vec2(-18, 196), Color::Hex(0x3C4457));
}

void PaintBench(Painter& paint, Vec2 foot) {
    const Color wood = Color::Hex(0xB0703F), iron = Color::Hex(0x3C4457);
    paint.Box(foot - Vec2(60, 26), foot + Vec2(60, -18), wood);
    paint.Box(foot - Vec2(60, 52), foot + Vec2(60, -44), wood);
    paint.Box(foot - Vec2(60, 40), foot + Vec2(60, -32), wood);
    for (float side : {-50.f, 46.f})
        paint.Box(foot + Vec2(side, -26), foot + Vec2(side + 4, 0), iron);
}

void PaintFlowers(Painter& paint, float horizon, Dice& dice) {
    const Color colours[] = {Color::Hex(0xF2693B), Color::Hex(0xF2B33D), Color::Hex(0xFFFFFF), Color::Hex(0xE07AB8)};
    for (int bed = 0; bed < 16; ++bed) {
        const float centre = paint.X(float(bed) * 22.5f + dice.Between(0, 12));
        const float depth = dice.Between(150, 520);
        for (int i = 0; i < 40; ++i) {
            const Vec2 at{centre + dice.Between(-120, 120), horizon + depth + dice.Between(-30, 30)};
            const float r = 3 + depth / 120;
            paint.Ellipse(at, Vec2(r), colours[size_t(dice.Next() * 3.99f)]);
            paint.Ellipse(at, Vec2(r * 0.35f), Color::Hex(0xF7D96B));
        }
    }
}

} // namespace

Picture DrawPanorama(engine::Vec2i size, engine::Rect part) {
    Picture picture(size, engine::colors::white);
    // From the top left, as the picture's rows run.
    Painter paint(picture, {{part.min.x * whole.x, (1 - part.max.y) * whole.y},
                            {part.max.x * whole.x, (1 - part.min.y) * whole.y}});
    Dice dice(7);
    const float horizon = whole.y / 2;
    PaintSkyAndGround(paint, horizon);
    PaintSun(paint, horizon);
    PaintClouds(paint, horizon, dice);
    PaintHills(paint, horizon);
    PaintStreet(paint, horizon);
    PaintPath(paint, horizon);
    // Trees along the far edge of the lawn, and a few nearer ones, away from the street's front.
    for (int i = 0; i < 24; ++i) {
        const float degrees = float(i) * 15 + dice.Between(-4, 4);
        const bool street = degrees > 146 && degrees < 294;
        if (street && i % 3 != 0) continue;
        PaintTree(paint, {paint.X(degrees), horizon + 20 + dice.Between(0, 14)}, dice.Between(0.7f, 1.0f), dice);
    }
    for (float degrees : {20.f, 95.f, 130.f, 320.f})
        PaintLamp(paint, {paint.X(degrees), horizon + 70});
    for (float degrees : {45.f, 112.f, 340.f})
        PaintBench(paint, {paint.X(degrees), horizon + 64});
    for (float degrees : {52.f, 118.f, 304.f})
        PaintTree(paint, {paint.X(degrees), horizon + 200 + dice.Between(0, 60)}, dice.Between(1.6f, 2.0f), dice);
    PaintFlowers(paint, horizon, dice);
    return picture;
}

} // namespace phone
