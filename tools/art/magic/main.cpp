// art-magic: the pictures of the twelve altar recipes. Each is the same spell scroll, sealed with the emblem of what
// the spell does; the five elemental towers share one tower and differ by their element's flame.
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
    art.Ellipse({0, 110}, {86, 12}, {ink.WithAlpha(0.16f)});
    art.Rect({-70, -96}, {140, 180}, 10, Style::Shaded(parchment, 5));
    art.Path("M-46-60L46-60M-46-36L30-36M-46-12L46-12", Style::Line(Hex(0xC9B48A), 6));
    for (const float y : {-100.0f, 84.0f})
        art.Rect({-84, y}, {168, 24}, 12, Style::Shaded(Hex(0xC98E4E), 5));
    art.Circle({0, 44}, 50, Style::Shaded(seal, 5));
    Svg mark;
    emblem(mark);
    art.Place(mark, {{0, 44}, 0.42f});
    art.Gloss({-44, -78}, {24, 8}, -6, 0.45f);
    return Svg().Place(art, {{128, 124}, 1.05f});
}

Style Mark(Color color = white) {
    return Style::Line(color, 16);
}

void Eye(Svg& svg) {
    svg.Path("M-80 0Q0-70 80 0Q0 70-80 0Z", {white, ink, 8});
    svg.Circle({}, 26, {ink});
}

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
        s.Path("M-30 0L-6 26L34-24", Style::Line(Hex(0x8CB843), 14));
    });
    add("RECIPE_CREATE_DUNGEON_PORTAL_1", violet, [](Svg& s) {
        s.Ellipse({}, {56, 84}, {ink, white, 12});
        s.Path("M-20-30Q20 0-20 30", Style::Line(Hex(0xCDB4F0), 10));
    });
    add("RECIPE_RECAPTURE_ENEMY_PLACES_1", Hex(0xE5484D), [](Svg& s) {
        s.Path("M-40 90L-40-90M-40-86L60-60L-40-30", {white, white, 14});
        s.Path("M30 30A50 50 0 1 1 60 80", Style::Line(white, 12));
    });
    add("RECIPE_DOUBLE_DROP_FROM_STOPS_1", gold, [](Svg& s) {
        s.Circle({-28, 10}, 44, {white, ink, 8});
        s.Circle({28, -10}, 44, {white, ink, 8});
        s.Path("M28-36L28 16M2-10L54-10", Style::Line(gold, 12));
    });
    const std::pair<const char*, Color> towers[] = {
        {"RECIPE_TOWER_ELEMENTAL_FIRE", Hex(0xF2693B)}, {"RECIPE_TOWER_ELEMENTAL_WATER", Hex(0x3B9BEF)},
        {"RECIPE_TOWER_ELEMENTAL_WIND", Hex(0x6FD3C0)}, {"RECIPE_TOWER_ELEMENTAL_EARTH", Hex(0x8CB843)},
        {"RECIPE_TOWER_ELEMENTAL_DUNGEON", violet},
    };
    for (const auto& [name, flame] : towers)
        add(name, flame.Darker(0.15f), [flame](Svg& s) { Tower(s, flame); });
    add("RECIPE_MOVE_STOP", Hex(0x6E7189), [](Svg& s) {
        Eye(s);
        s.Path("M-100 60L100 60M70 36L100 60L70 84", Style::Line(white, 12));
    });
    return workshop.Run(argc, argv);
}
