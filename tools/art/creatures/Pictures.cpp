/*
 * Draws a creature's pictures in three ways: icons are rendered from a model and outlined, the
 * sweet is put together from vector paths, and the ancient layers are computed point by point from
 * formulas. Icon comes first for a creature, as UpgradeIcon and Silhouette work on a finished
 * picture. Icons and the two glow layers depend on one shared size.
 */
#include "tools/art/creatures/Pictures.h"

#include "tools/art/Render.h"
#include "tools/art/Shapes.h"
#include "tools/art/creatures/Motifs.h"

#include <algorithm>

namespace art {
namespace {

constexpr int iconSize = 256;
// Pieces.h has a `gold` of another shade in namespace art. Including it here would make the name
// ambiguous in the functions below.
constexpr Color gold = Hex(0xFFD45E);

Outline SweetShape(std::string_view element) {
    static const Catalogue<Outline> shapes{
        {"WATER", Oval({70, 62}, 40)},
        {"WIND", Rounded(Star(5, 98, 58), 3)},
        {"FIRE", Rounded(Star(8, 84, 56), 2)},
        {"EARTH", Rounded({{-66, -58}, {-66, 0}, {-66, 58}, {0, 58}, {66, 58}, {66, 0}, {66, -58}, {0, -58}}, 3)},
        {"DUNGEON", Oval({76, 72}, 6)},
    };
    return Pick(shapes, element);
}

// Icing in nearly the coat's colour would not be seen, so the belly colour is used only if it is
// more than 0.35 away in RGB, where black and white are 1.73 apart. Otherwise the accent is the
// icing and the trim takes its place as the pip.
void Decorate(Svg& sweet, int pattern, const Palette& colors) {
    const auto distance = [](Color a, Color b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)); };
    const bool bellyShows = distance(colors.belly, colors.coat) > 0.35f;
    const Color icing = bellyShows ? colors.belly : colors.accent, pip = bellyShows ? colors.accent : colors.trim;
    if (pattern == 0) {
        sweet.Path("M0 0c8-10 24 0 16 16c-10 18-44 10-44-18c0-36 52-48 70-14", Style::Line(icing, 13));
    } else if (pattern == 1) {
        sweet.Path("M-30-32q-12 32 0 64M0-42v84M30-32q12 32 0 64", Style::Line(icing, 13));
    } else if (pattern == 2) {
        sweet.Shape(Rounded(Star(5, 54, 22), 2), {}, {icing}).Circle({}, 10, {pip});
    } else {
        for (const Vec2& at : Oval({36, 32}, 6))
            sweet.Circle(at, 10, {icing});
        sweet.Circle({}, 13, {pip});
    }
}

/// A four-pointed glint: 1 in the middle and 0 beyond its rays.
float Twinkle(Vec2 offset, float radius) {
    // The roots draw the shape in between its rays: along an axis it ends at the full radius, but
    // on the diagonal already at a quarter of it in x and y. The factor 7 below makes the edge
    // crisp.
    const Vec2 p = glm::sqrt(glm::abs(offset) / radius);
    return Clamp01((1 - p.x - p.y) * 7);
}

} // namespace

Picture Icon(const Model& model, const Species& species) {
    // By area rather than by extent, or a round youngster would look bigger than its winged parent.
    View view{.size = 32, .yaw = 24, .rise = 10, .fill = 1};
    const float wanted = Lerp(0.27f, 0.46f, species.growth);
    // Covered area grows with the square of the fill, hence the root. With 0.46 wanted, a trial
    // coverage of 0.6 gives a fill of 0.88, while a thin creature with 0.3 would need 1.24 and is
    // held at 0.97. The trial is only 32 wide to be cheap.
    view.fill = std::min(std::sqrt(wanted / Render(model, view).Coverage()), Lerp(0.82f, 0.97f, species.growth));
    view.size = iconSize;
    return Render(model, view).Outlined(2.2f, Lerp(Deep(species.colors.coat, 1), Hex(0x2B2D42), 0.7f));
}

Picture UpgradeIcon(Picture icon) {
    Model arrow;
    const Outline outline = Symmetric({{0, 0}, {0.22f, 0}, {0.22f, 0.45f}, {0.52f, 0.45f}, {0, 1.05f}});
    arrow.Add(Extrusion(outline, 0.25f, 0.07f).Painted(Rising(0, Hex(0xF2A02D), 1, gold.Lighter(0.3f))),
              materials::matcap);
    // 96 of 256, so the arrow starts at 160 in both directions and ends flush with the icon's
    // corner.
    constexpr int size = iconSize * 3 / 8;
    icon.Draw(Render(arrow, {.size = size, .yaw = 0, .rise = 0, .fill = 0.88f}).Outlined(3.5f, Hex(0x7A4A1E)),
              iconSize - size, iconSize - size);
    return icon;
}

Picture Silhouette(const Picture& icon) {
    return icon.Silhouette(Hex(0x6E7189));
}

Svg Candy(const Species& first) {
    Svg twist, sweet;
    twist.Path("M52-10L104-44Q120-30 111-15Q124 0 111 15Q120 30 104 44L52 10Z", Style::Shaded(first.colors.accent));
    twist.Path("M72-6L100-15M72 6L100 15", Style::Line(colors::white.WithAlpha(0.55f), 5));
    // The wrapper's ends go first, so that the sweet covers where they begin.
    sweet.Place(twist).Place(twist, {.mirrored = true});
    sweet.Shape(SweetShape(first.element), {}, Style::Shaded(first.colors.coat));
    // Drawn from the type, so the pattern belongs to the family's first stage. The cast rounds
    // down to 0 to 3.
    Decorate(sweet, int(Dice(first.type).Between(0, 4)), first.colors);
    sweet.Gloss({-12, -34}, {30, 12}, -8);
    return Svg(128, 128).Place(sweet, {{64, 64}, 0.54f, -28});
}

Picture AncientBottom(Color element) {
    return Picture::Drawn(iconSize, iconSize, [=](Vec2 at) {
        const Vec2 p = at * 2.0f - 1.0f;
        const float radius = glm::length(p), rays = SmoothStep(0.5f + 1.6f * std::cos(std::atan2(p.x, p.y) * 12));
        // Full up to a radius of 0.48 and gone at 0.98, so the glow ends before the picture's
        // edge. Between the twelve rays it keeps half its strength.
        const float glow = SmoothStep((0.98f - radius) / 0.5f) * Lerp(0.5f, 1.0f, rays);
        // One unit of radius is 128 pixels. The line is thus about 2.8 pixels to either side of
        // 0.84, with an edge one pixel soft.
        const float ring = Clamp01((0.022f - std::abs(radius - 0.84f)) * iconSize / 2);
        const Color light = Lerp(gold.Lighter(0.6f), element, radius * 1.7f - 0.2f);
        return Lerp(light, gold, ring).WithAlpha(std::max(glow, ring));
    });
}

Picture AncientTop(Color element) {
    const std::array<Vec3, 5> glints{
        {{0.16f, 0.2f, 0.13f}, {0.85f, 0.3f, 0.09f}, {0.8f, 0.8f, 0.14f}, {0.2f, 0.78f, 0.08f}, {0.7f, 0.1f, 0.06f}}};
    return Picture::Drawn(iconSize, iconSize, [&](Vec2 at) {
        float core = 0, halo = 0;
        for (const Vec3& glint : glints) {
            // The strongest glint counts, not the sum, so overlapping ones do not grow brighter
            // than one alone.
            core = std::max(core, Twinkle(at - Vec2(glint), glint.z));
            halo = std::max(halo, SmoothStep(1 - glm::distance(at, Vec2(glint)) / (glint.z * 0.8f)));
        }
        return Lerp(Lerp(element, gold, 0.6f), Hex(0xFFFBE6), core).WithAlpha(std::max(core, halo * 0.85f));
    });
}

Picture AncientWave() {
    return Picture::Drawn(64, 128, [](Vec2 at) {
        const float phase = at.y + 0.05f * Wave(at.x);
        // High powers turn the smooth wave into narrow bands: halfway up, at 0.5, only 0.03 is
        // left.
        const float light =
            Clamp01(std::pow(0.5f + 0.5f * Wave(phase), 5.0f) + 0.35f * std::pow(0.5f + 0.5f * Wave(phase, 3), 8.0f));
        return Color{light, light, light, 1};
    });
}

} // namespace art
