// art-items: the pictures of the bag's 42 items. A family shares its base shape; its members differ in silhouette or
// emblem, and only then in colour.
#include "tools/art/Balls.h"
#include "tools/art/Emblems.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>

#include <functional>

namespace art {
namespace {

// Draws the bag's item pictures, and with them the rune slots, the badges of creature tiles and
// the arena's layer shields. Functions such as Egg, Flask and Hearth take what varies within a
// family as arguments and return a finished picture; tables in main hold those arguments, and a
// lambda for each row hands them to the Workshop under an output name. Shapes are laid out round
// the origin with y growing downwards, and a later shape covers an earlier one, so the order of
// calls decides what hides what. Centred, or a Place at the middle, then moves the drawing into
// its picture. Everything is added before Run, whose result is the exit code.
constexpr Color gold = Hex(0xF2B33D), cream = Hex(0xFFF6E2), white = colors::white;
// Where a tilted drawing is placed. The shovel, the lens and the feather turn about their own
// origin and land here, in place of a call to Centred.
constexpr Vec2 middle{128, 128};

// Orbs: one ball, told apart by what binds it.

/// The ball alone, round the origin; `outline` keeps its edge as heavy as its neighbours' when it is drawn small.
Svg Ball(int grade, float outline = 6) {
    // The grade indexes the colour table unchecked, so it must be a valid row. Below, 0 and 1 have
    // their own patterns and anything else gets the starglass one.
    const BallColours& colours = ballColours[grade];
    Svg orb;
    orb.Circle({}, 84, Style::Shaded(colours.shell, outline));
    if (grade == 0) { // woven
        orb.Path("M-70-40Q0-10 70-40M-82 0Q0 30 82 0M-70 40Q0 70 70 40", Style::Line(colours.binding, 7));
        // The upright strands are mixed 30% towards the shell's colour and are a little thinner,
        // so they stay fainter than the ones running across.
        orb.Path("M-30-78Q-10 0-30 78M30-78Q10 0 30 78", Style::Line(Lerp(colours.binding, colours.shell, 0.3f), 6));
    } else if (grade == 1) { // banded, with a clasp
        orb.Path("M-84 0Q0 26 84 0", Style::Line(colours.binding, 22));
        // The clasp sits on the band's midpoint: the curve runs from y 0 to y 0 with its control
        // point at 26, so its middle lies at 13. Move one and the other must follow.
        orb.Circle({0, 13}, 20, Style::Shaded(colours.stone, 5));
    } else { // starglass
        // A paler disc inside the shell leaves a rim 24 units wide, which gives the glass its
        // depth; the star and the sparkles go on top of it.
        orb.Circle({}, 60, {white.WithAlpha(0.18f)});
        orb.Shape(Rounded(Star(5, 42, 18), 1), {}, Style::Shaded(colours.stone, 5));
        orb.Sparkle({-52, 44}, 14).Sparkle({56, -20}, 10);
    }
    // The gloss comes last so that it lies over the binding as well as the shell.
    return orb.Gloss({-30, -42}, {34, 16});
}

Svg Orb(int grade) {
    Svg orb;
    // The shadow belongs to the orb and not to Ball, so that balls heaped in a pack do not each
    // bring one along.
    orb.Shadow(92, 62);
    return Centred(orb.Place(Ball(grade)));
}

/// A shop's lot of balls: `scale` of each, and where it lies, from the back to the front.
Svg& Heap(Svg& svg, int grade, float scale, std::initializer_list<Vec2> places) {
    // Dividing the outline by the scale cancels the shrinking: at 0.4 the edge is asked for as 15
    // and drawn as 6. The scale must not be zero. The binding's own strokes are not adjusted and
    // do get thinner.
    for (const Vec2& at : places)
        svg.Place(Ball(grade, 6 / scale), {at, scale});
    // Returns the drawing it was given, so calls can be chained.
    return svg;
}

/// A drawstring pouch of blue cloth, its neck open on starglass balls.
Svg GoodBallsPack() {
    Svg pack;
    const Color cloth = Hex(0x3B6FD6);
    pack.Shadow(102, 84);
    // The balls go in before the cloth. At 0.4 a ball's radius is about 34, so the front two reach
    // down to about y -24 and -28, past the cloth's top edge at -40, and look as if they sat
    // inside the pouch.
    Heap(pack, 2, 0.4f, {{-44, -58}, {40, -62}, {-2, -80}});
    pack.Path("M-64-40C-104 0-100 96-20 100H20C100 96 104 0 64-40Z", Style::Shaded(cloth));
    // The rolled neck is one curve stroked twice. The wide dark stroke shows 5 units on either
    // side of the lighter one, (24 - 14) / 2, and so becomes its outline. It also covers the
    // cloth's straight top edge.
    pack.Path("M-70-46Q0-20 70-46", Style::Line(Style::Shaded(cloth).stroke, 24));
    pack.Path("M-70-46Q0-20 70-46", Style::Line(cloth.Lighter(0.25f), 14));
    // The two loose ends of the drawstring, both starting from the same knot at (-8, -32).
    pack.Path("M-8-32C-24-4-40 6-56 4M-8-32C4-8 10 10 4 26", Style::Line(Hex(0xF2B33D), 7));
    pack.Shape(Rounded(Star(5, 30, 13), 1), {14, 40}, Style::Shaded(Hex(0xFFE08A), 5));
    pack.Gloss({-48, 18}, {14, 30}, -10, 0.5f);
    return Centred(pack);
}

/// A woven basket heaped high with woven balls: a hundred of them.
Svg SimpleBallsBasket() {
    Svg basket;
    const Color wicker = Hex(0xB07A3E);
    basket.Shadow(104, 96);
    // Nine balls stand for the hundred. They are listed from the lowest row upwards, so the higher
    // ones overlap the lower, and the basket drawn next hides the bottoms of the lowest row.
    Heap(basket, 0, 0.36f,
         {{-62, -18}, {62, -18}, {-32, -36}, {32, -36}, {0, -50}, {-44, -70}, {44, -70}, {-14, -88}, {22, -96}});
    basket.Path("M-100-20L-76 92Q-74 100-64 100H64Q74 100 76 92L100-20Z", Style::Shaded(wicker));
    basket.Path("M-90 18H90M-82 56H82", Style::Line(wicker.Darker(0.3f), 6));
    // The upright canes lean inwards with the basket's sides. They start at y -18, behind the rim
    // that is drawn after them from -30 to -6, so their upper ends do not show.
    basket.Path("M-52-18L-44 100M0-18V100M52-18L44 100", Style::Line(wicker.Darker(0.2f), 5));
    basket.Rect({-108, -30}, {216, 24}, 12, Style::Shaded(wicker.Lighter(0.15f), 5));
    basket.Gloss({-58, 30}, {12, 26}, -10, 0.4f);
    return Centred(basket);
}

// Eggs: one shape, told apart by the emblem on the shell.

void EggShell(Svg& egg, Color shell) {
    // Draws into the caller's picture and leaves it uncentred, since Egg still has the emblem and
    // the gloss to add.
    egg.Shadow(98, 58);
    egg.Path("M0-100C52-100 80-20 80 24C80 74 44 100 0 100C-44 100-80 74-80 24C-80-20-52-100 0-100Z",
             Style::Shaded(shell));
}

// The emblem is called once, between shell and gloss, so the highlight lies over the mark too. It
// must hold a function: calling an empty std::function throws.
Svg Egg(Color shell, Color mark, const std::function<void(Svg&, Color)>& emblem) {
    Svg egg;
    EggShell(egg, shell);
    emblem(egg, mark);
    egg.Gloss({-28, -50}, {22, 34}, -20);
    return Centred(egg);
}

// Spaces the dots evenly on a ring of radius 34 centred at (0, 26), where the egg is widest. A
// single dot gets radius 0 and lands on the centre itself. Above six the dots shrink from 12 to 8:
// ten of them lie about 21 units apart, so at radius 12 they would run into each other, while five
// lie about 40 apart.
void Dots(Svg& egg, Color mark, int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = 360.0f * i / float(count) - 90;
        egg.Circle(OnCircle(angle) * (count == 1 ? 0.0f : 34.0f) + Vec2(0, 26), count > 6 ? 8 : 12, {mark});
    }
}

// A zigzag across the shell's widest part. Its ends at x -78 and 78 stop just inside the shell,
// which reaches 80. With no settings beyond the mark's colour, this function fits the emblem's
// signature and goes into the egg table as it is.
void Band(Svg& egg, Color mark) {
    egg.Path("M-78 14L-52-6L-26 14L0-6L26 14L52-6L78 14", Style::Line(mark, 12));
}

// A filled shape, unlike the band's bare stroke, so the mark's colour is shaded and gets an
// outline of its own.
void Crown(Svg& egg, Color mark) {
    egg.Path("M-40 30L-40-10L-20 8L0-22L20 8L40-10L40 30Z", Style::Shaded(mark, 5));
}

// Flasks: a round belly and a neck, with a leaf for each grade of heal, a flame for waking.

Svg Flask(Color liquid, const std::string& belly, int leaves, bool flame, bool wings) {
    // Builds the flask from back to front: wings, belly, neck, cork, then the mark on the belly.
    // Leaves and flame share the same place on the belly, so a flask should have one or the other.
    Svg flask;
    flask.Shadow(102, 60);
    // The wings are drawn before the belly, which hides their roots. The left wing is the right
    // one mirrored, so the path is written once.
    if (wings) {
        const std::string wing = "M40-10C90-40 110 0 96 30C80 20 64 24 44 34Z";
        flask.Path(wing, Style::Shaded(Hex(0xFFE9A8), 5));
        flask.Place(Svg().Path(wing, Style::Shaded(Hex(0xFFE9A8), 5)), {.mirrored = true});
    }
    flask.Path(belly, Style::Shaded(liquid));
    // The neck spans x -20 to 20 and ends at y -60, two units below the mouth of the belly, which
    // hides the seam. The cork in turn overlaps the top of the neck.
    flask.Rect({-20, -104}, {40, 44}, 8, Style::Shaded(Hex(0xCFE7F2), 5));
    flask.Rect({-26, -116}, {52, 20}, 8, Style::Shaded(Hex(0x9A6A44), 5));
    for (int i = 0; i < leaves; ++i) {
        // Centres the row whatever its length, 30 units between leaves: one leaf stands at 0, two
        // at -15 and 15, three at -30, 0 and 30. With no leaves the loop does nothing.
        const float x = (float(i) - float(leaves - 1) / 2) * 30;
        // One leaf from its foot at y 46 to its tip at y 2 and back. {0} is its axis, {1} and {2}
        // bend the left side, {3} and {4} mirror them on the right.
        flask.Path(fmt::format("M{0} 46C{1} 20 {2} 14 {0} 2C{3} 14 {4} 20 {0} 46Z", x, x - 16, x - 8, x + 8, x + 16),
                   Style::Shaded(Hex(0x8CB843), 4));
    }
    if (flame) flask.Path("M0 52C-30 30-20 4 0-18C4 2 26 12 18 34C14 46 8 50 0 52Z", Style::Shaded(gold, 4));
    flask.Gloss({-26, -14}, {14, 30}, -10, 0.6f);
    return Centred(flask);
}

// All the bellies start with the same mouth, from (-20, -62) to (20, -62), because Flask puts the
// same neck on each of them. A new belly must keep that edge.
const std::string roundBelly =
    "M-20-62L20-62L20-40C60-30 76 0 76 30C76 76 40 98 0 98C-40 98-76 76-76 30C-76 0-60-30-20-40Z";
const std::string tallBelly =
    "M-20-62L20-62L20-30C46-20 54 0 54 40C54 84 34 98 0 98C-34 98-54 84-54 40C-54 0-46-20-20-30Z";
const std::string coneBelly = "M-20-62L20-62L20-34L78 88C82 96 76 100 68 100L-68 100C-76 100-82 96-78 88L-20-34Z";
const std::string heartBelly =
    "M-20-62L20-62L20-40C40-46 84-40 80 4C76 46 30 72 0 100C-30 72-76 46-80 4C-84-40-40-46-20-40Z";

// Hearths: a pot on three legs; the grade shows in its flames and its rim.

Svg Hearth(Color metal, int flames, bool cracked, bool forever) {
    // Legs and flames come first and the pot after them, so the body covers the tops of the legs
    // and the rim covers the feet of the flames.
    Svg hearth;
    hearth.Shadow(104, 76);
    for (const float x : {-50.0f, 0.0f, 50.0f})
        hearth.Rect({x - 9, 60}, {18, 44}, 6, Style::Shaded(metal.Darker(0.2f), 5));
    for (int i = 0; i < flames; ++i) {
        // The same centring as the flask's leaves, at 40 units: two flames stand at -20 and 20,
        // three at -40, 0 and 40. Their feet at y -20 lie behind the rim, which covers -44 to -18.
        const float x = (float(i) - float(flames - 1) / 2) * 40;
        hearth.Path(fmt::format("M{0}-20C{1}-50 {2}-80 {0}-104C{3}-80 {4}-50 {0}-20Z", x, x - 26, x - 8, x + 8, x + 26),
                    Style::Shaded(Hex(0xF2693B), 4));
    }
    hearth.Path("M-86-30L86-30L70 60C66 74 56 78 44 78L-44 78C-56 78-66 74-70 60Z", Style::Shaded(metal));
    hearth.Rect({-94, -44}, {188, 26}, 12, Style::Shaded(metal.Lighter(0.15f), 5));
    if (cracked) hearth.Path("M-30-18L-16 10L-28 30L-10 56M40-18L30 8L44 34", Style::Line(metal.Darker(0.5f), 5));
    // One closed line that crosses itself at (0, 24), with a loop reaching 56 units to either
    // side.
    if (forever)
        hearth.Path("M0 24C-20 0-56 0-56 24C-56 48-20 48 0 24C20 0 56 0 56 24C56 48 20 48 0 24Z",
                    Style::Line(gold, 11));
    hearth.Gloss({-44, -4}, {26, 12}, -4, 0.5f);
    return Centred(hearth);
}

// Runes: one carved tablet, a different sign cut into each.

Svg Rune(const std::string& sign) {
    // The sign is stroked and never filled, so a path may be open or made of separate pieces.
    Svg rune;
    rune.Shadow(98, 70);
    rune.Path("M-60-96L60-96Q80-96 80-76L80 76Q80 96 60 96L-60 96Q-80 96-80 76L-80-76Q-80-96-60-96Z",
              Style::Shaded(Hex(0x9AA3B5)));
    // Two strokes along the same path: the pale one, 5 wide, leaves 4.5 units of teal on each
    // side, so the cut seems to glow from within.
    rune.Path(sign, Style::Line(Hex(0x6FD3C0), 14));
    rune.Path(sign, Style::Line(white.WithAlpha(0.55f), 5));
    rune.Gloss({-34, -62}, {30, 12}, -8, 0.5f);
    return Centred(rune);
}

/// The hollow in an altar's slot that awaits a rune: the stone's outline, its sign faint within.
Svg RuneSlot(const std::string& sign) {
    Svg slot;
    // The same outline as in Rune, written out a second time; change both together, or a rune will
    // no longer match its slot. The faint fill lets what lies behind the slot show through.
    slot.Path("M-60-96L60-96Q80-96 80-76L80 76Q80 96 60 96L-60 96Q-80 96-80 76L-80-76Q-80-96-60-96Z",
              {Brush(Hex(0x9AA3B5, 0.22f)), Hex(0x6E7189, 0.8f), 6});
    slot.Path(sign, Style::Line(Hex(0x6E7189, 0.55f), 10));
    return Centred(slot);
}

// Foods: each on the same little leaf dish.

Svg Food(const std::function<void(Svg&)> draw) {
    // The dish is laid first and the food drawn over it. The dish spans y 48 to 100, so a food
    // whose foot comes to about 60 or 70 appears to rest on it.
    Svg food;
    food.Shadow(96, 84);
    food.Ellipse({0, 74}, {96, 26}, Style::Shaded(Hex(0x8CB843)));
    food.Path("M-70 74Q0 60 70 74", Style::Line(Hex(0x5E8A2E), 5));
    draw(food);
    return Centred(food);
}

// Arena layers: one shield, one more star for each layer, in bronze, silver and gold.

Svg LayerShield(int layer) {
    // The layer counts from 0 and picks the metal as well as the number of stars, so it must be 0,
    // 1 or 2.
    const Color metal[] = {Hex(0xC98E4E), Hex(0xB8C2CC), Hex(0xF2B33D)};
    Svg shield;
    shield.Shadow(108, 70);
    shield.Path("M0-112L92-80C92 10 64 76 0 112C-64 76-92 10-92-80Z", Style::Shaded(metal[layer]));
    shield.Path("M0-88L70-62C70 6 48 58 0 88C-48 58-70 6-70-62Z", Style::Shaded(metal[layer].Lighter(0.25f), 5));
    // The loop includes the layer itself: layer 0 gets one star, layer 2 gets three, at x -44, 0
    // and 44.
    for (int star = 0; star <= layer; ++star) {
        const float x = (float(star) - float(layer) / 2) * 44;
        shield.Shape(Rounded(Star(5, 26, 11), 1), {x, 0}, Style::Shaded(white, 4));
    }
    shield.Gloss({-30, -60}, {22, 12}, -20, 0.6f);
    return Centred(shield);
}

/// The small badge in a creature tile's corner that says what holds the creature.
Svg TileMark(Color ground, const std::function<void(Svg&)>& glyph) {
    Svg mark;
    // The darker disc shows as a ring 16 units wide round the lighter one, so a glyph has to stay
    // within 96 units of the centre.
    mark.Circle({0, 0}, 112, Style::Shaded(ground.Darker(0.25f)));
    mark.Circle({0, 0}, 96, Style::Shaded(ground, 4));
    glyph(mark);
    mark.Gloss({-40, -50}, {30, 16}, -30, 0.5f);
    return Centred(mark);
}

// These pictures go to the common sprites and not to the item icons, so the function sets its own
// path.
void AddTileMarks(Workshop& workshop) {
    const std::string at = "UI/Sprites/Common/";
    workshop.Add(at + "mark_tick", [] {
        return TileMark(Hex(0x3FB37A), [](Svg& mark) { mark.Path("M-50 4L-14 40L54-36", Style::Line(white, 26)); });
    });
    workshop.Add(at + "mark_library", [] {
        return TileMark(Hex(0x7C5CD6), [](Svg& mark) {
            mark.Path("M0-34C-20-48-44-50-62-44L-62 46C-44 40-20 42 0 56C20 42 44 40 62 46L62-44C44-50 20-48 0-34Z",
                      Style::Shaded(white, 0));
            // The spine is drawn in the badge's ground colour and looks like a gap between the
            // white pages. It has to change along with the ground.
            mark.Path("M0-34L0 56", Style::Line(Hex(0x7C5CD6), 6));
        });
    });
    workshop.Add(at + "mark_arena", [] {
        return TileMark(Hex(0xE0643C), [](Svg& mark) {
            mark.Path("M0-62L52-44C52 8 34 44 0 64C-34 44-52 8-52-44Z", Style::Shaded(white, 0));
            // The star takes the ground's colour too, so it looks cut out of the white shield.
            mark.Shape(Rounded(Star(5, 24, 10), 1), {0, -2}, {Hex(0xE0643C)});
        });
    });
    workshop.Add(at + "mark_buddy", [] {
        return TileMark(Hex(0xE45C9C), [](Svg& mark) {
            mark.Circle({0, 22}, 30, {white});
            for (const Vec2& toe : {Vec2(-42, -14), Vec2(-16, -42), Vec2(16, -42), Vec2(42, -14)})
                mark.Circle(toe, 15, {white});
        });
    });
}

/// A lure's lantern, round the origin.
Svg Lantern(float outline = 6) {
    // The lamp glass is drawn first and the base and cap over its ends. Their outline is one unit
    // thinner than the glass's, so the argument should stay above 1.
    Svg lantern;
    lantern.Path("M-40-50L40-50L56 70L-56 70Z", Style::Shaded(Hex(0xFFE08A), outline));
    lantern.Rect({-62, 62}, {124, 26}, 10, Style::Shaded(Hex(0x8B5CD6), outline - 1));
    lantern.Rect({-50, -70}, {100, 24}, 10, Style::Shaded(Hex(0x8B5CD6), outline - 1));
    lantern.Path("M-24-70Q0-110 24-70", Style::Line(Hex(0x5C3C9C), 8));
    return lantern.Shape(Rounded(Star(4, 30, 10), 1), {0, 8}, {white.WithAlpha(0.9f)});
}

// Items that share no base shape with others. Each is drawn inside its own lambda, which captures
// nothing.
void AddSingles(Workshop& workshop, const std::string& at) {
    workshop.Add(at + "LURE", [] {
        Svg lure;
        lure.Shadow(100, 56);
        lure.Glow({0, 10}, 110, Hex(0xF2E27A, 0.55f));
        return Centred(lure.Place(Lantern()));
    });
    workshop.Add(at + "LURE_3", [] {
        Svg lures;
        lures.Shadow(102, 100);
        lures.Glow({0, 0}, 124, Hex(0xF2E27A, 0.6f));
        // The lanterns behind ask for an outline of 8 because they are drawn at 0.68, which leaves
        // about 5.4; the one in front keeps about 5.2 at 0.86. With 6 for all of them the rear
        // ones would look thinner, at about 4.1. The front lantern is placed last.
        for (const float x : {-60.f, 60.f})
            lures.Place(Lantern(8), {{x, 26}, 0.68f});
        return Centred(lures.Place(Lantern(6), {{0, 10}, 0.86f}));
    });
    workshop.Add(at + "INCENSE", [] {
        Svg burner;
        burner.Shadow(100, 66);
        burner.Path("M-10-40C-40-70 20-80-4-110M14-44C-4-70 40-84 22-112", Style::Line(Hex(0xC9C7E8, 0.9f), 10));
        burner.Path("M-74-30L74-30C70 40 40 80 0 80C-40 80-70 40-74-30Z", Style::Shaded(Hex(0xB86FD6)));
        burner.Rect({-30, 76}, {60, 22}, 8, Style::Shaded(Hex(0x7C4A9C), 5));
        // The lid comes last and covers the lower ends of the smoke as well as the upper edge of
        // the bowl.
        burner.Rect({-84, -44}, {168, 20}, 10, Style::Shaded(Hex(0xD9A0F0), 5));
        burner.Gloss({-36, 0}, {20, 12}, -10, 0.5f);
        return Centred(burner);
    });
    workshop.Add(at + "SHOVEL", [] {
        Svg trowel;
        trowel.Rect({-10, -110}, {20, 110}, 8, Style::Shaded(Hex(0x96633F), 5));
        // The blade is drawn over the handle and overlaps its last 10 units, so the two look
        // joined.
        trowel.Path("M0 -10C50-10 56 40 0 104C-56 40-50-10 0-10Z", Style::Shaded(Hex(0xB8C2CC)));
        trowel.Path("M0 6L0 80", Style::Line(Hex(0x8A94A0), 6));
        return Svg().Place(trowel, {middle, 1, 30});
    });
    workshop.Add(at + "SUPER_VISION", [] {
        Svg lens;
        lens.Rect({-14, 40}, {28, 80}, 10, Style::Shaded(Hex(0x96633F), 5));
        // The golden disc hides the top of the handle, and the glass at radius 60 leaves 18 units
        // of it as the rim.
        lens.Circle({0, -20}, 78, Style::Shaded(Hex(0xF2B33D)));
        lens.Circle({0, -20}, 60, Style::Shaded(Hex(0x8FD8F0), 4));
        lens.Ellipse({0, -20}, {34, 20}, {white});
        lens.Circle({0, -20}, 12, {Hex(0x3B9BEF)});
        lens.Gloss({-22, -46}, {20, 10}, -20);
        return Svg().Place(lens, {middle, 1, -20});
    });
    workshop.Add(at + "EXPERIENCE_BOOSTER", [] {
        Svg candle;
        candle.Shadow(100, 70);
        candle.Glow({0, -80}, 70, Hex(0xF2B33D, 0.5f));
        candle.Rect({-36, -50}, {72, 140}, 14, Style::Shaded(Hex(0x6FD3C0)));
        candle.Path("M-36-30Q-20-10-36 10M36-20Q20 0 36 24", Style::Line(Hex(0xCFF5EE), 8));
        candle.Path("M0-60C-20-80-10-100 0-120C10-100 20-80 0-60Z", Style::Shaded(gold, 4));
        // The dish is drawn over the foot of the candle, which ends at y 90, inside the dish's
        // span of 78 to 106.
        candle.Ellipse({0, 92}, {62, 14}, Style::Shaded(Hex(0xF2B33D), 5));
        return Centred(candle);
    });
    workshop.Add(at + "GOLDEN_EGG_BETTER_CHANCE", [] {
        Svg feather;
        feather.Path("M0-110C50-60 46 40 0 104C-46 40-50-60 0-110Z", Style::Shaded(gold));
        // The shaft runs to y 120, 16 units past the foot of the vane, and so forms the bare
        // quill.
        feather.Path("M0-90L0 120", Style::Line(Hex(0x9A6A20), 7));
        feather.Path("M0-40L30-60M0 0L34-18M0 40L30 24M0-40L-30-60M0 0L-34-18M0 40L-30 24",
                     Style::Line(Hex(0xC48A2A), 5));
        feather.Sparkle({52, -70}, 16);
        return Svg().Place(feather, {middle, 1, 25});
    });
    workshop.Add(at + "BONUS_MACHINE", [] {
        Svg coin;
        coin.Shadow(96, 70);
        coin.Circle({}, 88, Style::Shaded(gold));
        coin.Circle({}, 66, Style::Line(Hex(0xB8801E), 7));
        coin.Path("M0-40C20-10 40 0 0 44C-40 0-20-10 0-40Z", Style::Shaded(Hex(0xFFE9A8), 4));
        coin.Gloss({-30, -40}, {30, 14});
        return Centred(coin);
    });
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    using namespace art;
    Workshop workshop("items");
    const std::string at = "UI/Sprites/Items/icons/";

    // The first entry spells out the pair type, and the bare braces after it take the same type.
    for (const auto& [name, grade] :
         {std::pair{"MAGIC_BALL_SIMPLE", 0}, {"MAGIC_BALL_NORMAL", 1}, {"MAGIC_BALL_GOOD", 2}})
        workshop.Add(at + name, [grade] { return Orb(grade); });
    workshop.Add(at + "MAGIC_BALL_GOOD_pack", GoodBallsPack);
    workshop.Add(at + "MAGIC_BALL_SIMPLE_100", SimpleBallsBasket);

    // Dots needs a count, which the emblem's signature has no room for, so this wraps the count in
    // a function that Egg can call. The count is captured by value, because the parameter is gone
    // once dots returns.
    const auto dots = [](int count) { return [count](Svg& egg, Color mark) { Dots(egg, mark, count); }; };
    const struct {
        const char* name;
        Color shell, mark;
        std::function<void(Svg&, Color)> emblem;
    } eggs[] = {
        {"EGG_KM_0", cream, Hex(0xF2B33D), dots(1)},
        {"EGG_KM_2", cream, Hex(0x8CB843), dots(2)},
        {"EGG_KM_5", cream, Hex(0x3B9BEF), dots(5)},
        {"EGG_KM_10", cream, Hex(0x8B5CD6), dots(10)},
        {"EGG_BLUE", Hex(0x8FC8F5), Hex(0x2E78C8), Band},
        {"EGG_GREEN", Hex(0xB6DE82), Hex(0x5E9A2E), Band},
        {"EGG_LILAC", Hex(0xCDB4F0), Hex(0x8B5CD6), dots(3)},
        {"EGG_LILAC_PREMIUM", Hex(0xCDB4F0), Hex(0xF2B33D), Crown},
        {"EGG_GOLD", Hex(0xF7D77A), Hex(0xC48A2A), dots(3)},
        {"EGG_GOLD_PREMIUM", Hex(0xF7D77A), Hex(0xE5484D), Crown},
    };
    // The lambda copies its whole row, emblem included, so it does not depend on the loop
    // variable. The later loops over flasks and hearths do the same.
    for (const auto& egg : eggs)
        workshop.Add(at + egg.name, [egg] { return Egg(egg.shell, egg.mark, egg.emblem); });

    const struct {
        const char* name;
        // A reference, so copying a row into a lambda does not copy the string. The string must
        // live as long as the picture can still be drawn, which holds for the belly paths at file
        // scope.
        const std::string& belly;
        Color liquid;
        int leaves;
        bool flame, wings;
    } flasks[] = {
        {"POTION_HEAL_1", roundBelly, Hex(0xF28BA8), 1, false, false},
        {"POTION_HEAL_2", tallBelly, Hex(0xE5484D), 2, false, false},
        {"POTION_HEAL_3", coneBelly, Hex(0xD6336C), 3, false, false},
        {"POTION_HEAL_4", heartBelly, Hex(0xB8235A), 0, false, false},
        {"POTION_RESURRECTION_1", roundBelly, Hex(0xF2693B), 0, true, false},
        {"POTION_RESURRECTION_2", roundBelly, Hex(0xF2A03B), 0, true, true},
    };
    for (const auto& flask : flasks)
        workshop.Add(at + flask.name,
                     [flask] { return Flask(flask.liquid, flask.belly, flask.leaves, flask.flame, flask.wings); });

    // An egg warms in the common pot of the hatching pictures in any of these three, so they share its clay and are
    // told apart by their marks: the cracks of one egg, the second flame, the sign of ever.
    constexpr Color commonHearth = commonIncubatorClay;
    // The three metal hearths all have three flames and differ by colour alone; the clay ones
    // differ by their marks.
    const struct {
        const char* name;
        Color metal;
        int flames;
        bool cracked, forever;
    } hearths[] = {
        {"INCUBATOR_1", commonHearth, 1, true, false},    {"INCUBATOR_3", commonHearth, 2, false, false},
        {"INCUBATOR_10", Hex(0xD9733B), 3, false, false}, {"INCUBATOR_20", Hex(0xB8C2CC), 3, false, false},
        {"INCUBATOR_50", Hex(0xF2B33D), 3, false, false}, {"INCUBATOR_PERPETUAL", commonHearth, 1, false, true},
    };
    for (const auto& hearth : hearths)
        workshop.Add(at + hearth.name,
                     [hearth] { return Hearth(hearth.metal, hearth.flames, hearth.cracked, hearth.forever); });

    // Signs are written round the tablet's centre. Their points stay within 66 units of it on
    // either axis, so with half the stroke of 14 they reach at most 73, inside the tablet's half
    // width of 80.
    const std::pair<const char*, const char*> runes[] = {
        {"RUNE_1", "M0-60L0 60M0 0L-36 50M0 0L36 50M0-20L-30-54M0-20L30-54"},                      // roots
        {"RUNE_2", "M-50-30Q-25-56 0-30T50-30M-50 10Q-25-16 0 10T50 10M-50 50Q-25 24 0 50T50 50"}, // tides
        {"RUNE_3", "M-50-40Q20-60 40-20Q50 10 10 6M-50 16Q10 0 30 30Q40 56 0 52"},                 // gales
        {"RUNE_4", "M0-64C34-20 40 20 0 60C-40 20-34-20 0-64ZM0 0L0 36"},                          // embers
        {"RUNE_5", "M20-60A50 50 0 1 0 20 60A38 38 0 1 1 20-60Z"},                                 // shade
        {"RUNE_6",
         "M0-20L0-66M0 20L0 66M-20 0L-66 0M20 0L66 0M-16-16L-44-44M16 16L44 44M16-16L44-44M-16 16L-44 44"}, // dawn
    };
    // Each sign gives two pictures, the rune and its empty slot: RUNE_1 also yields
    // RUNE_1_rune_slot. The lambdas hold just the pointer, which stays valid because it points to
    // a string literal.
    for (const auto& [name, sign] : runes) {
        workshop.Add(at + name, [sign] { return Rune(sign); });
        workshop.Add(fmt::format("UI/Sprites/Items/RuneSlot/{}_rune_slot", name), [sign] { return RuneSlot(sign); });
    }

    workshop.Add(at + "FOOD_CATCH_CHANCE", [] {
        return Food([](Svg& food) {
            food.Ellipse({0, 20}, {74, 50}, Style::Shaded(Hex(0xE0A050)));
            food.Path("M-50 0Q0-30 50 0", Style::Line(Hex(0xFFE08A), 14));
            food.Gloss({-26, 0}, {22, 10}, -10, 0.5f);
        });
    });
    workshop.Add(at + "FOOD_MORE_DUST", [] {
        return Food([](Svg& food) {
            // The upper berry is listed last so that it rests in front of the two below. With a
            // radius of 36 and centres 60 apart, the lower pair overlap by 12 units.
            for (const Vec2& berry : {Vec2(-30, 30), Vec2(30, 30), Vec2(0, -10)})
                food.Circle(berry, 36, Style::Shaded(Hex(0x3B9BEF)));
            food.Sparkle({0, -10}, 16).Sparkle({-30, 30}, 10);
        });
    });
    workshop.Add(at + "FOOD_CALM_DOWN", [] {
        return Food([](Svg& food) {
            food.Shape(Leaf(150, 64), {0, 60}, Style::Shaded(Hex(0x6FD3C0)));
            food.Path("M0 60L0-80", Style::Line(Hex(0x3E9A8A), 6));
        });
    });
    workshop.Add(at + "FOOD_MORE_CANDIES", [] {
        return Food([](Svg& food) {
            // The fruit's outline dips at (0, -40), and the stalk drawn next starts from that
            // point.
            food.Path("M0-40C50-50 76 0 60 40C46 74-46 74-60 40C-76 0-50-50 0-40Z", Style::Shaded(Hex(0x8B5CD6)));
            food.Path("M0-40Q6-70 26-80", Style::Line(Hex(0x5E8A2E), 7));
            food.Gloss({-24, -10}, {18, 12}, -20, 0.6f);
        });
    });

    AddSingles(workshop, at);
    AddTileMarks(workshop);
    // The bound must match the three metals in LayerShield. The files are named from layer0 to
    // layer2, one less than the stars they show.
    for (int layer = 0; layer < 3; ++layer)
        workshop.Add(fmt::format("UI/Sprites/Common/layer{}", layer), [layer] { return LayerShield(layer); });
    return workshop.Run(argc, argv);
}
