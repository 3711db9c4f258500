// art-hatching: what an egg sits in and what it bursts with. An incubator is a warm pot in front of the egg's lower
// half; its kinds share the bowl and differ by rim and handles. A roost holds its eggs in a nest of twigs.
#include "tools/art/Emblems.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>

namespace art {
namespace {

constexpr Color ink = Hex(0x2B2D42), gold = Hex(0xF2B33D), ember = Hex(0xF2693B), white = colors::white;
constexpr Color twig = Hex(0x9A6A44), straw = Hex(0xD9B276);
const std::string at = "UI/Sprites/Eggs/";

// The egg pictures are drawn round (128, 128) and reach down to y = 228; a pot covers it from y = 168.
constexpr float rim = 168;

const std::string bowl = "M30 168L226 168L214 214C208 236 188 246 164 246L92 246C68 246 48 236 42 214Z";

Svg Pot(Color metal) {
    Svg pot;
    pot.Ellipse({128, 248}, {92, 8}, {ink.WithAlpha(0.18f)});
    pot.Path(bowl, Style::Shaded(metal));
    pot.Rect({20, rim - 12}, {216, 24}, 12, Style::Shaded(metal.Lighter(0.18f), 5));
    pot.Gloss({70, 196}, {26, 8}, -6, 0.45f);
    return pot;
}

/// A flame mark on the pot's belly, one for each grade.
void Flames(Svg& pot, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        const float x = 128 + (float(i) - float(count - 1) / 2) * 34;
        pot.Path(
            fmt::format("M{0} 236C{1} 224 {2} 208 {0} 192C{3} 208 {4} 224 {0} 236Z", x, x - 13, x - 5, x + 5, x + 13),
            Style::Shaded(color, 3));
    }
}

Svg Common() {
    Svg pot = Pot(commonIncubatorClay);
    Flames(pot, 1, ember);
    return pot;
}

/// Rivets round the rim.
Svg Ten() {
    Svg pot = Pot(Hex(0xD9733B));
    for (int i = 0; i < 7; ++i)
        pot.Circle({38 + float(i) * 30, rim}, 5, Style::Shaded(Hex(0xFFE0B0), 2));
    Flames(pot, 2, gold);
    return pot;
}

/// Silver, with a wing on either side.
Svg Twenty() {
    Svg pot;
    const std::string wing = "M26 176C2 168-6 190 4 206C12 200 20 200 32 204Z";
    pot.Path(wing, Style::Shaded(Hex(0xE8EEF4), 4));
    pot.Place(Svg().Path(wing, Style::Shaded(Hex(0xE8EEF4), 4)), {.offset = {256, 0}, .mirrored = true});
    pot.Place(Pot(Hex(0xB8C2CC)));
    Flames(pot, 3, Hex(0x3B9BEF));
    return pot;
}

/// Gold, under a crown of points.
Svg Fifty() {
    Svg pot;
    pot.Path("M26 160L40 132L60 156L84 126L106 154L128 120L150 154L172 126L196 156L216 132L230 160Z",
             Style::Shaded(gold.Lighter(0.1f), 4));
    pot.Place(Pot(gold));
    for (const float x : {80.0f, 128.0f, 176.0f})
        pot.Circle({x, 208}, 11, Style::Shaded(Hex(0xE5484D), 3));
    return pot;
}

/// A cold, split pot: it takes no more eggs.
Svg Broken() {
    Svg pot = Pot(Hex(0x9AA3B5));
    pot.Path("M118 156L132 184L114 204L136 246", Style::Line(ink.WithAlpha(0.7f), 7));
    pot.Path("M60 170L72 190L58 210", Style::Line(ink.WithAlpha(0.5f), 5));
    pot.Path("M214 150L238 132M222 162L250 160", Style::Line(Hex(0x6E7189), 6));
    return pot;
}

/// Twigs woven round a hollow; `front` is the half before the egg.
Svg Nest(bool front) {
    Svg nest;
    if (!front) {
        nest.Ellipse({128, 196}, {112, 44}, Style::Shaded(twig.Darker(0.25f)));
        nest.Ellipse({128, 190}, {90, 28}, {twig.Darker(0.45f)});
        return nest;
    }
    nest.Ellipse({128, 246}, {100, 8}, {ink.WithAlpha(0.18f)});
    nest.Path("M16 192C24 236 70 250 128 250C186 250 232 236 240 192C200 214 56 214 16 192Z", Style::Shaded(twig));
    for (int i = 0; i < 9; ++i) {
        const float x = 30 + float(i) * 24;
        nest.Path(fmt::format("M{} {}Q{} {} {} {}", x - 18, 206 + (i % 2) * 8, x, 236, x + 22, 214 - (i % 3) * 4),
                  Style::Line(i % 2 ? straw : twig.Lighter(0.2f), 6));
    }
    nest.Path("M24 200Q128 232 232 200", Style::Line(straw, 5));
    return nest;
}

/// A roost's slot: the nest, and a dragon's scale pattern on its front.
Svg RoostNest() {
    Svg nest = Nest(true);
    for (const float x : {92.0f, 128.0f, 164.0f})
        nest.Path(
            fmt::format("M{0} 222C{1} 210 {2} 210 {3} 222C{2} 232 {1} 232 {0} 222Z", x - 14, x - 6, x + 6, x + 14),
            Style::Shaded(Hex(0x6FD3C0), 3));
    return nest;
}

/// Warm light behind the egg, and the pot's back rim.
Svg Back() {
    Svg back;
    back.Glow({128, 140}, 120, gold.WithAlpha(0.55f));
    back.Ellipse({128, rim}, {100, 14}, {Hex(0x6E4A34)});
    return back;
}

/// Light leaking through the shell, over the egg picture's outline.
Svg Cracks() {
    Svg cracks;
    const std::string lines[] = {"M52 112L78 124L92 104L116 130L136 108L158 132L178 110L204 122",
                                 "M116 130L110 156L124 172", "M158 132L166 160L152 178", "M92 104L96 80"};
    for (const std::string& line : lines) {
        cracks.Path(line, Style::Line(gold.WithAlpha(0.55f), 14));
        cracks.Path(line, Style::Line(Hex(0xFFF6D8), 5));
    }
    cracks.Sparkle({136, 108}, 16).Sparkle({78, 124}, 10);
    return cracks;
}

Svg Rays() {
    Svg rays;
    for (int i = 0; i < 16; ++i) {
        const float a = float(i) * 22.5f, b = a + 9;
        const Vec2 p = Vec2(128, 128) + OnCircle(a) * 128.0f, q = Vec2(128, 128) + OnCircle(b) * 128.0f;
        rays.Path(fmt::format("M128 128L{} {}L{} {}Z", p.x, p.y, q.x, q.y),
                  {Brush::Radial({128, 128}, 128, {{0, gold.WithAlpha(0.6f)}, {1, gold.WithAlpha(0)}})});
    }
    return rays;
}

Svg Spark() {
    Svg spark;
    spark.Glow({128, 128}, 100, gold.WithAlpha(0.7f));
    spark.Shape(Rounded(Star(4, 112, 26), 1), {128, 128}, Style::Shaded(Hex(0xFFF3C4), 4));
    spark.Circle({128, 128}, 18, {white});
    return spark;
}

/// A piece of the shell, cream outside and pale within.
Svg Shard() {
    Svg shard;
    shard.Path("M40 150L96 64L142 104L186 58L216 160Q128 212 40 150Z", Style::Shaded(Hex(0xFFF6E2), 6));
    shard.Path("M62 150Q128 180 196 156", Style::Line(Hex(0xEFE3C8), 8));
    return shard;
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    using namespace art;
    Workshop workshop("hatching");
    workshop.Add(at + "incubatorBack", Back);
    workshop.Add(at + "incubatorCommon", Common);
    workshop.Add(at + "incubator10", Ten);
    workshop.Add(at + "incubator20", Twenty);
    workshop.Add(at + "incubator50", Fifty);
    workshop.Add(at + "incubatorBroken", Broken);
    workshop.Add(at + "roostNest", RoostNest);
    workshop.Add(at + "nest", [] { return Nest(false); });
    workshop.Add(at + "nestFront", [] { return Nest(true); });
    workshop.Add(at + "cracks", Cracks);
    workshop.Add(at + "rays", Rays);
    workshop.Add(at + "spark", Spark);
    workshop.Add(at + "shard", Shard);
    return workshop.Run(argc, argv);
}
