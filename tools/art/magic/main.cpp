// art-magic: the pictures of the twelve altar recipes, and the tokens of a stop's five personalizations. Each recipe
// is the same spell scroll, sealed with the emblem of what the spell does; the five elemental towers share one tower
// and differ by their element's flame. A token is the stop's crystal, with the kind of loot on it. And the radar's tier
// lights.
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>

#include <functional>

namespace art {
namespace {

constexpr Color ink = Hex(0x2B2D42), parchment = Hex(0xF6E7C4), gold = Hex(0xF2B33D), white = colors::white;
constexpr Color violet = Hex(0x8B5CD6);

/// The scroll, rolled at both ends, and a wax seal below that carries the emblem.
Svg Scroll(const std::function<void(Svg&)>& emblem, Color seal) {
    Svg art;
    // SVG paints in order, so the shadow must come first to lie under the rest. The seal, drawn
    // after the rolls, covers the lower one where they overlap, from y 84 to 94.
    art.Ellipse({0, 110}, {86, 12}, {ink.WithAlpha(0.16f)});
    art.Rect({-70, -96}, {140, 180}, 10, Style::Shaded(parchment, 5));
    art.Path("M-46-60L46-60M-46-36L30-36M-46-12L46-12", Style::Line(Hex(0xC9B48A), 6));
    for (const float y : {-100.0f, 84.0f})
        art.Rect({-84, y}, {168, 24}, 12, Style::Shaded(Hex(0xC98E4E), 5));
    art.Circle({0, 44}, 50, Style::Shaded(seal, 5));
    // The emblem draws around its own origin and knows nothing of the scroll. Placed at 0.42 of
    // its size, a point 100 units from that origin lands 42 from the seal's centre, inside the
    // radius of 50.
    Svg mark;
    emblem(mark);
    art.Place(mark, {{0, 44}, 0.42f});
    art.Gloss({-44, -78}, {24, 8}, -6, 0.45f);
    // The scroll is built around the origin and moved to its final place only here. Its rolls span
    // x -84 to 84, which becomes 39.8 to 216.2, and the shadow's lowest point goes from 122 to
    // 252.1.
    return Svg().Place(art, {{128, 124}, 1.05f});
}

Style Mark(Color color = white) {
    return Style::Line(color, 16);
}

/// A stop's crystal badge, with the kind of loot that a personalization brings on it.
Svg Token(Color ground, const std::function<void(Svg&)> emblem) {
    Svg art;
    art.Ellipse({0, 104}, {70, 12}, {ink.WithAlpha(0.16f)});
    art.Path("M0-100L86-40L86 50L0 100L-86 50L-86-40Z", Style::Shaded(ground, 6));
    // The inner outline repeats the six corners at about 0.7 of the crystal's size. It is
    // translucent, so one ground colour yields both the rim and a paler face.
    art.Path("M0-72L60-30L60 36L0 72L-60 36L-60-30Z", {white.WithAlpha(0.25f), white.WithAlpha(0.6f), 4});
    Svg mark;
    emblem(mark);
    // Half size keeps the loot on the pale face: the 80-unit ball of BALLS shrinks to 40, while
    // the face is 60 wide on either side.
    art.Place(mark, {{0, 0}, 0.5f});
    art.Gloss({-36, -52}, {22, 10}, -30, 0.5f);
    return Svg().Place(art, {{128, 124}, 1.05f});
}

void Eye(Svg& svg) {
    // A quadratic curve rises only half as far as its control point, so the lids peak at y -35 and
    // 35, not 70. The pupil's radius of 26 therefore fits between them.
    svg.Path("M-80 0Q0-70 80 0Q0 70-80 0Z", {white, ink, 8});
    svg.Circle({}, 26, {ink});
}

// The parts stack upwards, towards negative y: body from 80 to -30, battlements to -56, then a
// flame from -70 to its tip at -150. Only the flame takes the given colour.
void Tower(Svg& svg, Color flame) {
    svg.Path("M-40 80L-30-30L30-30L40 80Z", {white, ink, 8});
    svg.Path("M-44-30L-44-56L-22-56L-22-42L0-42L0-56L22-56L22-42L44-42L44-30Z", {white, ink, 8});
    svg.Path("M0-70C-30-100-10-130 0-150C10-130 30-100 0-70Z", {flame, ink, 6});
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    using namespace art;
    Workshop workshop("magic");
    const std::string at = "UI/Sprites/Recipes/";
    // The job copies the seal colour and the emblem, so it does not lean on this call's
    // parameters, which are gone once the call returns.
    const auto add = [&](const char* name, Color seal, std::function<void(Svg&)> emblem) {
        workshop.Add(at + name, [seal, emblem] { return Scroll(emblem, seal); });
    };

    add("RECIPE_ACTIVATION_RADIUS_IMPROVE_1", Hex(0x17A398), [](Svg& s) {
        s.Circle({}, 30, {white});
        s.Circle({}, 64, Mark());
        s.Path("M0-100L0-84M0 84L0 100M-100 0L-84 0M84 0L100 0", Mark());
    });
    add("RECIPE_PERSONAL_STOP_FIELD_1", Hex(0x3B9BEF), [](Svg& s) {
        s.Path("M0-90L60-20L0 90L-60-20Z", {white, ink, 8});
        s.Circle({}, 96, Style::Line(white, 10));
    });
    add("RECIPE_PROTECT_ALLY_ARENA_1", Hex(0x8CB843), [](Svg& s) {
        s.Path("M0-90L74-60Q74 40 0 92Q-74 40-74-60Z", {white, ink, 8});
        // The tick has the seal's own green, so it looks cut through the white shield. Change both
        // colours together.
        s.Path("M-30 0L-6 26L34-24", Style::Line(Hex(0x8CB843), 14));
    });
    add("RECIPE_CREATE_DUNGEON_PORTAL_1", violet, [](Svg& s) {
        s.Ellipse({}, {56, 84}, {ink, white, 12});
        s.Path("M-20-30Q20 0-20 30", Style::Line(Hex(0xCDB4F0), 10));
    });
    add("RECIPE_RECAPTURE_ENEMY_PLACES_1", Hex(0xE5484D), [](Svg& s) {
        // One path holds the pole and the flag. The pole is a bare line with no area to fill, so
        // only the stroke makes it visible.
        s.Path("M-40 90L-40-90M-40-86L60-60L-40-30", {white, white, 14});
        s.Path("M30 30A50 50 0 1 1 60 80", Style::Line(white, 12));
    });
    add("RECIPE_DOUBLE_DROP_FROM_STOPS_1", gold, [](Svg& s) {
        s.Circle({-28, 10}, 44, {white, ink, 8});
        s.Circle({28, -10}, 44, {white, ink, 8});
        // The plus is centred on the second coin, at (28, -10), with arms of 26 units. That coin
        // is drawn last and so lies in front.
        s.Path("M28-36L28 16M2-10L54-10", Style::Line(gold, 12));
    });
    const std::pair<const char*, Color> towers[] = {
        {"RECIPE_TOWER_ELEMENTAL_FIRE", Hex(0xF2693B)}, {"RECIPE_TOWER_ELEMENTAL_WATER", Hex(0x3B9BEF)},
        {"RECIPE_TOWER_ELEMENTAL_WIND", Hex(0x6FD3C0)}, {"RECIPE_TOWER_ELEMENTAL_EARTH", Hex(0x8CB843)},
        {"RECIPE_TOWER_ELEMENTAL_DUNGEON", violet},
    };
    // The seal is a darker shade of the flame's colour, so that the flame still stands out on it.
    for (const auto& [name, flame] : towers)
        add(name, flame.Darker(0.15f), [flame](Svg& s) { Tower(s, flame); });
    add("RECIPE_MOVE_STOP", Hex(0x6E7189), [](Svg& s) {
        Eye(s);
        // The eye's lids end at y 35, so the arrow along y 60 passes clear below, though its head
        // reaches up to 36.
        s.Path("M-100 60L100 60M70 36L100 60L70 84", Style::Line(white, 12));
    });

    const std::string tokens = "UI/Sprites/PersonalizationIcons/";
    // The kind becomes part of the output name: BALLS gives
    // UI/Sprites/PersonalizationIcons/BALLS_personalization_icon.
    const auto token = [&](const char* kind, Color ground, std::function<void(Svg&)> emblem) {
        workshop.Add(fmt::format("{}{}_personalization_icon", tokens, kind),
                     [ground, emblem] { return Token(ground, emblem); });
    };
    token("BALLS", Hex(0x3B9BEF), [](Svg& s) {
        s.Circle({}, 80, {white, ink, 8});
        s.Path("M-80 0L80 0", Style::Line(ink, 10));
        s.Circle({}, 24, {white, ink, 8});
    });
    token("HEALS", Hex(0xE5484D), [](Svg& s) {
        s.Path("M0 80C-90 20-90-60-40-70C-16-74 0-50 0-40C0-50 16-74 40-70C90-60 90 20 0 80Z", {white, ink, 8});
    });
    token("RESURRECTIONS", Hex(0xF2693B), [](Svg& s) {
        s.Path("M0-90C40-40 60 0 30 60Q0 90-30 60C-60 0-40-40 0-90Z", {white, ink, 8});
        s.Path("M0 0C14 20 14 40 0 54C-14 40-14 20 0 0Z", {Hex(0xF2B33D)});
    });
    token("EGGS", Hex(0x8B5CD6), [](Svg& s) {
        s.Path("M0-90C46-90 70-20 70 20C70 66 40 90 0 90C-40 90-70 66-70 20C-70-20-46-90 0-90Z", {white, ink, 8});
        // The spots repeat the ground's violet, as if the crystal showed through the shell.
        s.Circle({-20, 10}, 12, {Hex(0x8B5CD6)});
        s.Circle({24, 36}, 10, {Hex(0x8B5CD6)});
    });
    token("FOODS", Hex(0x8CB843), [](Svg& s) {
        s.Path("M-60 60C-70-20-10-80 70-70C80 10 20 70-60 60Z", {white, ink, 8});
        s.Path("M-60 60L30-30", Style::Line(Hex(0x5E8A2E), 8));
    });

    return workshop.Run(argc, argv);
}
