// art-buffs: the pictures of the 26 buffs. They share one token, a rounded hexagon in the colour of their kind with a
// pale disc; each carries its own emblem, so that two of one colour still differ in shape.
#include "tools/art/Emblems.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>

#include <functional>

namespace art {
namespace {

// Ink and cream draw strokes. A plain stroke in cream can't carry an outline of its own, so some
// emblems lay a wider ink stroke under it.
constexpr Color ink = Hex(0x2B2D42), cream = Hex(0xFFFBF2);
// Water, dungeon and gold have the same values as in the artifacts program, which keeps its own
// copy, so a new shade has to be set in both to keep them alike.
constexpr Color water = Hex(0x3B9BEF), wind = Hex(0x6FD3C0), fire = Hex(0xF2693B), earth = Hex(0x8CB843),
                dungeon = Hex(0x8B5CD6), gold = Hex(0xF2B33D), action = Hex(0x17A398), danger = Hex(0xE5484D);

/// Cream, lit from above, outlined softly: it reads on every colour.
Style Light() {
    return {Brush::Vertical(colors::white, Hex(0xEFE8DA)), ink.WithAlpha(0.55f), 5};
}

Style Line(Color color, float width) {
    return Style::Line(color, width);
}

using Emblem = std::function<void(Svg&, Color)>;

// Emblems about 110 across, round the origin.

void Eye(Svg& e, Color tint) {
    // A quadratic curve rises half as high as its control point, so the lid peaks at 23, not 46,
    // and the iris of radius 20 just fits between the lids.
    e.Path("M-56 0Q0-46 56 0Q0 46-56 0Z", Light()).Circle({0, 0}, 20, Style::Shaded(tint, 4));
    e.Circle({-7, -7}, 6, {colors::white});
}

// ElementTower draws on top of this, so the body's middle is left plain.
void Tower(Svg& e, Color tint) {
    e.Path("M-20-40H20L28 44H-28Z", Light()).Path("M-26-40L0-66L26-40Z", Style::Shaded(tint, 4));
    e.Rect({-40, 40}, {80, 16}, 6, Light());
}

void Pot(Svg& e, Color tint) {
    e.Path("M-40-6H40Q40 38 0 44Q-40 38-40-6Z", Light()).Rect({-16, 42}, {32, 12}, 4, Light());
    // The steam starts at y -14, a little above the rim at -6, and the tinted band goes on last so
    // that it covers the rim's outline.
    e.Path("M-12-14C-26-30 6-36-6-56M12-14C2-28 26-34 16-52", Line(cream, 8));
    e.Path("M-40-6H40", Line(tint, 6));
}

void Flask(Svg& e, Color tint) {
    // The neck comes first: it ends at y -32, and the bulb drawn over it begins at -34, which
    // hides the joint.
    e.Rect({-12, -58}, {24, 26}, 6, Light());
    e.Path("M-12-34L-12-20C-40-8-46 20-34 38Q-26 52 0 52Q26 52 34 38C46 20 40-8 12-20L12-34Z", Light());
    e.Path("M-34 16Q0 4 34 16Q36 42 0 46Q-36 42-34 16Z", Style::Shaded(tint, 3));
}

// Takes a place as well, so it is no Emblem by itself: callers wrap it in a lambda. Neighbouring
// leaves lie 17 apart with a radius of 11, so they overlap into one clover.
void Clover(Svg& e, Color tint, Vec2 at) {
    for (const Vec2& leaf : {Vec2(0, -12), Vec2(12, 0), Vec2(0, 12), Vec2(-12, 0)})
        e.Circle(at + leaf, 11, Style::Shaded(tint, 3));
}

void Ball(Svg& e, Color tint) {
    // The band runs from -50 to 38, which is the ball's centre of -6 less and plus its radius of
    // 44.
    e.Circle({-6, 4}, 44, Light()).Path("M-50 4H38", Line(tint, 7)).Circle({-6, 4}, 12, Style::Shaded(tint, 4));
}

void Rings(Svg& e, Color tint) {
    e.Circle({0, 0}, 54, Line(cream, 9)).Circle({0, 0}, 34, Line(cream, 9)).Circle({0, 0}, 14, Light());
    // The four ticks span the gap between the two rings, from radius 34 to 54.
    e.Path("M0-54V-34M0 34V54M-54 0H-34M34 0H54", Line(tint, 6));
}

void Crystal(Svg& e, Color tint) {
    e.Path("M0-58L30-14L0 54L-30-14Z", Light()).Path("M-30-14H30M0-58V54", Line(tint, 5));
}

void StarMark(Svg& e, Color tint) {
    e.Shape(Star(5, 56, 24), {0, 6}, Light());
    e.Circle({0, 8}, 12, Style::Shaded(tint, 3));
}

// Points up at 0 degrees and turns clockwise. It is drawn round the origin on its own canvas, so
// that the turn is about the arrow's middle and not the token's.
void Arrow(Svg& e, Color tint, Vec2 at, float degrees) {
    Svg arrow;
    arrow.Path("M0-26L18-6H7V22H-7V-6H-18Z", Style::Shaded(tint.Lighter(0.25f), 3));
    e.Place(arrow, {.offset = at, .degrees = degrees});
}

void Wrench(Svg& e, Color tint) {
    // The same line twice, 22 wide in ink and 15 in cream, leaves an edge of 3.5 on both sides.
    // The head follows, to cover the end of the handle.
    e.Path("M-40 44L16-12", Line(ink.WithAlpha(0.5f), 22)).Path("M-40 44L16-12", Line(cream, 15));
    e.Path("M8-46A26 26 0 1 0 46-8L30-6L14-22Z", Light()).Circle({-40, 44}, 6, {tint});
}

void Sweep(Svg& e, Color tint) {
    e.Circle({0, 0}, 54, Light()).Circle({0, 0}, 34, Line(tint.WithAlpha(0.5f), 4));
    // The wedge needs both ends of its arc on the radius of 54: (0, -54) is exact and (46, -28)
    // lies at about 53.9. It opens some 59 degrees clockwise from the top.
    e.Path("M0 0L0-54A54 54 0 0 1 46-28Z", Style::Shaded(tint, 3)).Circle({20, 18}, 7, {tint});
}

void Chest(Svg& e, Color tint) {
    e.Path("M-50-12V-22Q-50-44 0-44Q50-44 50-22V-12Z", Light()).Rect({-50, -12}, {100, 58}, 6, Light());
    e.Rect({-10, -20}, {20, 26}, 5, Style::Shaded(tint, 3));
}

void Plus(Svg& e, Color tint, Vec2 at) {
    // At {36, -40} this gives an upright from y -56 to -24 and a bar from x 20 to 52.
    e.Path(fmt::format("M{0} {1}V{2}M{3} {4}H{5}", at.x, at.y - 16, at.y + 16, at.x - 16, at.y, at.x + 16),
           Line(tint, 10));
}

void Bag(Svg& e, Color tint) {
    // The handle is drawn first and ends at y -26, 2 below the bag's top edge, so the body hides
    // its ends.
    e.Path("M-16-26Q-16-48 0-48Q16-48 16-26", Line(cream, 8));
    e.Path("M-36-8Q-36-28-16-28H16Q36-28 36-8L44 40Q44 48 36 48H-36Q-44 48-44 40Z", Light());
    e.Path("M-22 6H22", Line(tint, 6));
}

void Rune(Svg& e, Color tint) {
    e.Rect({-38, -52}, {76, 104}, 14, Light())
        .Path("M0-34V34M0 0L-22 28M0 0L22 28M0-12L-18-32M0-12L18-32", Line(tint, 8));
}

void Flame(Svg& e, Color tint) {
    e.Path("M0 54C-40 40-40 0-14-30C-10-8 4-4 6-22C26-4 42 34 0 54Z", Light());
    e.Path("M0 46C-16 38-18 18-6 4C-2 16 8 16 10 8C20 20 20 40 0 46Z", Style::Shaded(tint, 3));
}

void LeafMark(Svg& e, Color tint) {
    e.Shape(Leaf(108, 60), {0, 54}, Light()).Path("M0 50V-40", Line(tint, 5));
}

void Swords(Svg& e, Color tint) {
    // One sword is finished, edge, blade and guard, before the next begins, so that the second
    // lies wholly over the first. The sign of side mirrors it about x = 0.
    for (const float side : {-1.0f, 1.0f}) {
        e.Path(fmt::format("M{} 46L{} -44", side * -40, side * 34), Line(ink.WithAlpha(0.5f), 16));
        e.Path(fmt::format("M{} 46L{} -44", side * -40, side * 34), Line(cream, 10));
        e.Path(fmt::format("M{} 18L{} 36", side * -38, side * -14), Line(tint, 10));
    }
}

/// A tower with its element's emblem over the door, so that the five differ in more than colour.
Emblem ElementTower(std::string_view element) {
    // The lambda keeps the view and not the text, so the text must outlive the emblem; main passes
    // string literals, which last as long as the program. A name that matches no element gives a
    // plain tower, without an error.
    return [element](Svg& e, Color tint) {
        Tower(e, tint);
        for (const Element& each : elements)
            if (each.name == element) {
                Svg emblem(128, 128);
                emblem.Path(each.emblem, Style::Shaded(tint, 3));
                // The element's emblem has a canvas of 128 with its origin in the corner. Scaled
                // by 0.42, its middle is at 26.9, so this offset brings it to about (1, 15), on
                // the tower's axis.
                e.Place(emblem, {{-26, -12}, 0.42f});
            }
    };
}

// The name ends up in the file path letter for letter, so a new spelling here makes a differently
// named picture.
struct Buff {
    const char* name;
    Color color;
    Emblem emblem;
};

Svg Token(const Buff& buff) {
    Svg token;
    token.Shape(Rounded(Star(6, 118, 104), 2), {128, 128}, Style::Shaded(buff.color, 8));
    token.Circle({128, 128}, 86, Style::Shaded(buff.color.Lighter(0.35f), 5));
    Svg emblem;
    // The emblem gets the token's colour slightly darkened, to stand out from the disc, which is
    // the same colour made lighter.
    buff.emblem(emblem, buff.color.Darker(0.1f));
    // Emblems are drawn round the origin and come to the middle only here. At 1.1 an emblem of 110
    // is 121 across, inside the disc's 172.
    token.Place(emblem, {{128, 130}, 1.1f});
    token.Gloss({96, 76}, {34, 16});
    return token;
}

// The base is drawn first and the extra over it, with the same tint; an extra may ignore the tint,
// as the green clovers do. Both functions are copied into the result, because it is called long
// after this returns.
Emblem With(Emblem base, std::function<void(Svg&, Color)> extra) {
    return [base, extra](Svg& e, Color tint) {
        base(e, tint);
        extra(e, tint);
    };
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    using namespace art;
    // These two take a place and return a drawing function that remembers it, in the form that
    // With expects.
    const auto plus = [](Vec2 at) { return [at](Svg& e, Color tint) { Plus(e, tint, at); }; };
    const auto up = [](Vec2 at) { return [at](Svg& e, Color tint) { Arrow(e, tint, at, 0); }; };
    const Buff buffs[] = {
        {"ATTACKER_CP_BOOST", fire, Swords},
        {"BEST_BALL_LUCK", water, With(Ball, [](Svg& e, Color) { Clover(e, earth, {34, -32}); })},
        {"BEST_POTION_LUCK", danger, With(Flask, [](Svg& e, Color) { Clover(e, earth, {34, -36}); })},
        {"INCENSE_BOOST", wind, With(Pot, up({40, -30}))},
        {"INCENCE", wind, Pot},
        {"EXPERIENCE_BOOSTER", action, With(StarMark, up({40, -34}))},
        {"SUPER_VISION", water, Eye},
        {"PERSONAL_STOP_FIELD", gold,
         With(Crystal, [](Svg& e, Color tint) { e.Ellipse({0, 20}, {56, 16}, Line(tint, 6)); })},
        {"ACTIVATION_RADIUS_IMPROVE", action, Rings},
        {"SYSTEM_MAINTENANCE", danger, Wrench},
        {"TOWER_ELEMENTAL_DUNGEON", dungeon, ElementTower("DUNGEON")},
        {"TOWER_ELEMENTAL_WATER", water, ElementTower("WATER")},
        {"TOWER_ELEMENTAL_WIND", wind, ElementTower("WIND")},
        {"TOWER_ELEMENTAL_FIRE", fire, ElementTower("FIRE")},
        {"TOWER_ELEMENTAL_EARTH", earth, ElementTower("EARTH")},
        {"RADAR_IMPROVE", wind, With(Sweep, up({40, 36}))},
        {"ENCOUNTER_EXTRA_LOOT_ITEM", gold, With(Chest, plus({36, -40}))},
        {"RANGE_EXTENDER", water,
         [](Svg& e, Color tint) {
             e.Circle({0, 0}, 16, Light());
             // OnCircle starts at the right, hence the 90 degrees taken off: at 0 the arrow sits
             // at (0, -36) and points up, at 90 it sits at the right and points right, so the four
             // point outwards.
             for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f})
                 Arrow(e, tint, OnCircle(degrees - 90) * 36.0f, degrees);
         }},
        {"RUNE_CHANCE_FROM_STOP", dungeon, Rune},
        {"N_EXTRA_ITEMS_IN_STOP_LOOT", earth, With(Bag, plus({36, -36}))},
        {"INCREASE_DROP_FROM_STOPS", gold,
         With(Crystal,
              [](Svg& e, Color tint) {
                  e.Circle({-44, 36}, 10, Style::Shaded(tint, 3)).Circle({44, 36}, 10, Style::Shaded(tint, 3));
              })},
        {"INCREASE_LURE_RATE", fire, With(LeafMark, up({38, -30}))},
        {"CHESTS_IN_SUPER_VISION", gold,
         [](Svg& e, Color tint) {
             Svg chest;
             Chest(chest, tint);
             // At 0.7 the chest reaches from y -7 to 56 and the eye from -46 to -14, so the two
             // stay apart. The eye is given water's blue, since gold would match the chest.
             e.Place(chest, {{0, 24}, 0.7f});
             Svg eye;
             Eye(eye, water);
             e.Place(eye, {{0, -30}, 0.7f});
         }},
        {"RADAR_EXTENSION", wind, With(Sweep, plus({40, 40}))},
        {"INFERNO_VIAL", fire,
         With(Flask,
              [](Svg& e, Color tint) {
                  Svg flame;
                  Flame(flame, tint);
                  // At 0.36 the flame runs from y 17 to 47, within the bulb, which ends at 52.
                  e.Place(flame, {{0, 28}, 0.36f});
              })},
        {"CRIMSON_VISION", danger,
         [](Svg& e, Color tint) {
             Eye(e, tint);
             // Retraces the upper lid in the tint, which tells this eye from the one of
             // SUPER_VISION by shape too.
             e.Path("M-56 0Q0-46 56 0", Line(tint, 6));
         }},
    };
    Workshop workshop("buffs");
    // Nothing is drawn yet: a job holds its own copy of the buff and draws it when Run calls it,
    // so jobs side by side share no data.
    for (const Buff& buff : buffs)
        workshop.Add(std::string("UI/Sprites/Buffs/") + buff.name, [buff] { return Token(buff); });
    return workshop.Run(argc, argv);
}
