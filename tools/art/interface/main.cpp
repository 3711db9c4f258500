// art-interface: the interface's fixed pictures. The sort menu's icons stand alone in a white button at about 60
// units, so each is one bold object with a thick outline; the three favourite groups share a bookmark in their
// group's colour and differ by how many stars it carries. The journal's icons are small scenes of the places and
// deeds they stand for, drawn as the map shows them. Dust and experience sit beside the coin in loot, at as little as
// 40 units: a violet gem and a teal star, as plain in outline as the coin's disc.
#include "tools/art/Emblems.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace art {
namespace {

constexpr Color ink = Hex(0x2B2D42), gold = Hex(0xF2B33D), cream = Hex(0xFFF6E2), white = colors::white;
constexpr Color action = Hex(0x17A398), violet = Hex(0x8B5CD6), water = Hex(0x3B9BEF), danger = Hex(0xE5484D);
/// The outline of a menu icon, which is drawn a quarter of its size.
constexpr float bold = 10;

/// A menu icon fills its picture: the button shows it small.
Svg Filling(const Svg& drawing) {
    return Centred(drawing, 1.1f);
}

/// Cream inlay on a coloured part: lit from above, outlined in the part's own deep shade.
Style Inlay(Color on, float width = 5) {
    return {Brush::Vertical(white, Hex(0xEFE8DA)), Style::Shaded(on).stroke, width};
}

// The sort menu.

/// A closed book of creatures, with a paw on its cover.
Svg Bestiary() {
    Svg book;
    book.Rect({-78, -96}, {160, 192}, 18, Style::Shaded(cream.Darker(0.08f), bold));
    book.Path("M-58-100H70Q86-100 86-84V70Q86 86 70 86H-58Q-82 86-82 62V-76Q-82-100-58-100Z",
              Style::Shaded(violet, bold));
    book.Path("M-56-100V86", Style::Line(violet.Darker(0.35f), 8));
    const Style pad = Inlay(violet, 4);
    book.Ellipse({18, 20}, {30, 26}, pad);
    for (const Vec2& toe : {Vec2(-20, -14), Vec2(2, -40), Vec2(34, -40), Vec2(56, -14)})
        book.Ellipse(toe, {13, 16}, pad);
    return Filling(book.Gloss({6, -74}, {44, 10}, -4, 0.6f));
}

/// A wall clock with a sparkle: the newest first.
Svg Newest() {
    Svg clock;
    clock.Circle({0, 6}, 98, Style::Shaded(water, bold));
    clock.Circle({0, 6}, 72, Inlay(water, 6));
    for (int hour = 0; hour < 12; hour += 3)
        clock.Circle(Vec2(0, 6) + OnCircle(30.0f * float(hour)) * 56.0f, 7, {water.Darker(0.2f)});
    clock.Path("M0 6V-44M0 6L34 28", Style::Line(ink, 14));
    clock.Circle({0, 6}, 11, {ink});
    clock.Gloss({-44, -54}, {30, 12}, -30, 0.7f);
    return Filling(clock.Sparkle({84, -78}, 30, gold).Sparkle({84, -78}, 14));
}

/// A bookmark ribbon in the favourite group's colour, with one star for each step of the group.
Svg Group(Color ribbon, int stars) {
    Svg mark;
    mark.Path("M-68-100H68Q80-100 80-88V104L0 52L-80 104V-88Q-80-100-68-100Z", Style::Shaded(ribbon, bold));
    mark.Path("M-58-80H58", Style::Line(ribbon.Lighter(0.45f), 8));
    // One star in the middle, two side by side, or three in a triangle, each as large as there is room for.
    const std::vector<std::pair<Vec2, float>> places[] = {
        {{{0, -12}, 48}},
        {{{-36, -14}, 35}, {{36, -14}, 35}},
        {{{-36, -34}, 31}, {{36, -34}, 31}, {{0, 18}, 31}},
    };
    for (const auto& [at, size] : places[stars - 1])
        mark.Shape(Rounded(Star(5, size, size * 0.48f), 1), at, Inlay(ribbon, 6));
    return Filling(mark.Gloss({-40, -90}, {22, 6}, 0, 0.6f));
}

/// A heart with a cross: the healthiest first.
Svg Health() {
    Svg heart;
    heart.Shape(Heart(104, 64), {0, -4}, Style::Shaded(danger, bold));
    heart.Path("M0-42V38M-40-2H40", Style::Line(Style::Shaded(danger).stroke, 38));
    heart.Path("M0-42V38M-40-2H40", Style::Line(cream, 26));
    return Filling(heart.Gloss({-48, -52}, {26, 14}, -40, 0.7f));
}

/// A bolt of lightning: the strongest first.
Svg Strongest() {
    Svg bolt;
    bolt.Path("M30-112L-78 20H-8L-36 114L84-32H18L52-112Z", Style::Shaded(gold, bold));
    bolt.Path("M26-88L-46 8", Style::Line(white.WithAlpha(0.7f), 12));
    return Centred(bolt);
}

/// A luggage label with a letter on it: by name.
Svg ByName() {
    Svg tag;
    tag.Path("M-96-50Q-96-66-80-66H40L98 0L40 66H-80Q-96 66-96 50Z", Style::Shaded(action, bold));
    tag.Circle({48, 0}, 12, Inlay(action, 6));
    tag.Path("M-74 38L-42-38L-10 38M-62 12H-22", Style::Line(Style::Shaded(action).stroke, 28));
    tag.Path("M-74 38L-42-38L-10 38M-62 12H-22", Style::Line(cream, 16));
    tag.Path("M60 0Q96 6 104 40", Style::Line(Hex(0xC9A36A), 8));
    return Filling(tag.Gloss({-56, -48}, {26, 8}, -4, 0.6f));
}

// The journal.

/// The library of the map: a small house with a golden roof on a stack of books, and a quill.
Svg Library() {
    Svg library;
    const Color roof = Hex(0xFFC843);
    library.Shadow(102, 90);
    library.Rect({-96, 58}, {190, 40}, 10, Style::Shaded(Hex(0x1FB5A8)));
    library.Path("M-80 66H82", Style::Line(cream, 8));
    library.Rect({-84, 20}, {176, 42}, 10, Style::Shaded(violet));
    library.Path("M-70 30H88", Style::Line(cream, 8));
    // The quill stands in the books, behind the house.
    library.Path("M58 26L78-96", Style::Line(Hex(0xB8801E), 6));
    library.Path("M76-110C104-104 102-64 70-30C64-20 62-16 60-12C58-44 62-84 76-110Z", Style::Shaded(Hex(0xFFE08A), 5));
    library.Rect({-58, -46}, {116, 72}, 6, Style::Shaded(Hex(0xD6D2E6)));
    library.Path("M-18 26V0A18 18 0 0 1 18 0V26Z", Style::Shaded(Hex(0xFFA94D), 5));
    library.Path("M-84-34L0-104L84-34Q88-24 76-24H-76Q-88-24-84-34Z", Style::Shaded(roof));
    library.Path("M-60-34L0-84L60-34", Style::Line(roof.Lighter(0.4f), 6));
    library.Circle({0, -52}, 13, Style::Shaded(Hex(0xFFE98F), 4));
    return Centred(library.Gloss({-34, -56}, {20, 8}, -38, 0.6f));
}

/// Two wands crossed, sparks where they meet: a duel of wizards.
Svg Duel() {
    Svg duel;
    duel.Shadow(104, 76);
    duel.Glow({0, -36}, 90, Hex(0xE39BFF, 0.5f));
    const Color tips[] = {Hex(0x6FD3C0), Hex(0xF2693B)};
    for (const int side : {0, 1}) {
        Svg wand;
        wand.Rect({-15, -66}, {30, 172}, 14, Style::Shaded(Hex(0x8A5632)));
        wand.Rect({-20, 56}, {40, 46}, 10, Style::Shaded(violet));
        wand.Path("M-12 70H12M-12 86H12", Style::Line(violet.Lighter(0.4f), 5));
        wand.Shape(Rounded(Star(5, 46, 21), 1), {0, -86}, Style::Shaded(tips[side]));
        wand.Gloss({-12, -96}, {10, 6}, -20, 0.7f);
        duel.Place(wand, {{0, 4}, 1, side == 0 ? -32.f : 32.f});
    }
    duel.Sparkle({0, -40}, 40, Hex(0xFFF3C4)).Sparkle({-76, 0}, 16).Sparkle({78, 6}, 14);
    return Centred(duel);
}

/// The chest of the map, its lid thrown open on a glow of treasure.
Svg OpenChest() {
    Svg chest;
    const Color lid = Hex(0x1FB5A8), wood = Hex(0xA8683E), band = Hex(0xFFC843);
    chest.Shadow(100, 96);
    // The open lid, seen from below, behind the treasure.
    chest.Path("M-90-20L-102-96Q0-128 102-96L90-20Z", Style::Shaded(lid));
    chest.Path("M-82-28L-90-90Q0-114 90-90L82-28Z", Style::Shaded(lid.Darker(0.3f), 4));
    chest.Path("M-58-24L-62-100M58-24L62-100", Style::Line(band, 14));
    chest.Glow({0, -30}, 84, Hex(0xFFE98F, 0.8f));
    for (const Vec2& coin : {Vec2(-40, -26), Vec2(-8, -40), Vec2(28, -30), Vec2(52, -18), Vec2(-60, -12)})
        chest.Circle(coin, 20, Style::Shaded(gold, 4)).Circle(coin, 10, Style::Line(gold.Lighter(0.45f), 4));
    chest.Shape(Rounded(Star(5, 22, 10), 1), {10, -64}, Style::Shaded(Hex(0xFF8FB8), 4));
    chest.Rect({-92, -16}, {184, 112}, 16, Style::Shaded(wood));
    chest.Path("M-92 22H92M-92 56H92", Style::Line(wood.Darker(0.3f), 5));
    for (const float x : {-56.f, 56.f})
        chest.Rect({x - 12, -16}, {24, 112}, 6, Style::Shaded(band, 5));
    chest.Rect({-94, -22}, {188, 22}, 8, Style::Shaded(band, 5));
    chest.Path("M0-6L22 12L0 44L-22 12Z", Style::Shaded(Hex(0xFF8FB8), 5));
    chest.Sparkle({-70, -70}, 16).Sparkle({78, -56}, 12).Sparkle({36, -86}, 10);
    return Centred(chest.Gloss({-50, 20}, {24, 10}, -6, 0.4f));
}

/// A laurel round a rising star: a level reached.
Svg LevelUp() {
    Svg level;
    level.Shadow(104, 70);
    const Style leaf = Style::Shaded(Hex(0x8CB843), 4);
    for (const bool right : {false, true}) {
        Svg branch;
        branch.Path("M-20 96C-76 70-96 10-78-56", Style::Line(Hex(0x5E8A2E), 8));
        for (int i = 0; i < 5; ++i) {
            const float t = float(i) / 4;
            const Vec2 at(Lerp(-30.f, -82.f, std::sqrt(t)), Lerp(88.f, -50.f, t));
            branch.Place(Svg().Shape(Leaf(44, 22), {}, leaf), {at, 1, Lerp(-100.f, -20.f, t)});
        }
        level.Place(branch, {.mirrored = right});
    }
    level.Shape(Rounded(Star(5, 70, 32), 1), {0, 4}, Style::Shaded(action.Lighter(0.1f)));
    level.Shape(Rounded(Star(5, 38, 17), 1), {0, 6}, {white.WithAlpha(0.35f)});
    level.Path("M-22 78L0 56L22 78", Style::Line(Style::Shaded(gold).stroke, 20));
    level.Path("M-22 78L0 56L22 78", Style::Line(gold, 10));
    level.Gloss({-20, -30}, {16, 8}, -30, 0.8f);
    return Centred(level.Sparkle({62, -78}, 18).Sparkle({-66, -82}, 12));
}

/// The obelisk where quests are taken: a blue pillar with glowing signs and a golden tip, on a stone step.
Svg Obelisk() {
    Svg obelisk;
    const Color stone = Hex(0xC4BFD9), blue = Hex(0x4A6FE0);
    obelisk.Shadow(104, 76);
    obelisk.Rect({-76, 72}, {152, 28}, 8, Style::Shaded(stone));
    obelisk.Rect({-50, 58}, {100, 20}, 6, Style::Shaded(Hex(0xFFC843), 5));
    obelisk.Path("M-40 60L-26-78H26L40 60Z", Style::Shaded(blue));
    obelisk.Path("M-31-10H31M-35 30H35", Style::Line(blue.Darker(0.3f), 5));
    obelisk.Path("M-30-78L0-120L30-78Z", Style::Shaded(Hex(0xFFC843), 5));
    obelisk.Sparkle({0, -46}, 14, Hex(0xA6F6FF))
        .Sparkle({0, 10}, 16, Hex(0xA6F6FF))
        .Sparkle({0, 44}, 10, Hex(0xA6F6FF));
    obelisk.Path("M-14-70L-20 50", Style::Line(white.WithAlpha(0.35f), 8));
    return Centred(obelisk.Sparkle({-60, -50}, 12, Hex(0xA6F6FF)).Sparkle({58, -20}, 10, Hex(0xA6F6FF)));
}

/// The golden cup of a contest, a star on its bowl.
Svg Trophy() {
    Svg cup;
    cup.Shadow(104, 70);
    const Style metal = Style::Shaded(gold);
    cup.Path("M-52-78C-104-80-104-6-40 2M52-78C104-80 104-6 40 2", Style::Line(Style::Shaded(gold).stroke, 24));
    cup.Path("M-52-78C-104-80-104-6-40 2M52-78C104-80 104-6 40 2", Style::Line(gold, 12));
    cup.Rect({-56, 78}, {112, 26}, 8, Style::Shaded(Hex(0x7A4A2A)));
    cup.Path("M-14 16H14L20 62H-20Z", metal);
    cup.Rect({-40, 58}, {80, 22}, 8, metal);
    cup.Path("M-66-96H66V-52C66-4 34 22 0 22C-34 22-66-4-66-52Z", metal);
    cup.Shape(Rounded(Star(5, 28, 12), 1), {0, -44}, Style::Shaded(gold.Lighter(0.45f), 4));
    cup.Gloss({-36, -66}, {12, 26}, -10, 0.7f);
    return Centred(cup.Sparkle({70, -100}, 16));
}

// Beside the coin.

/// Dust: its gem, with two grains of its glitter.
Svg Dust() {
    Svg dust = DustGem();
    return Centred(dust.Sparkle({92, -84}, 26).Sparkle({-96, 58}, 18));
}

/// Experience: a round-pointed star, its heart lit.
Svg Experience() {
    Svg star;
    star.Shape(Rounded(Star(5, 118, 56), 2), {0, 8}, Style::Shaded(action.Lighter(0.1f), bold));
    star.Shape(Rounded(Star(5, 60, 28), 1), {0, 10}, {white.WithAlpha(0.3f)});
    star.Gloss({-22, -30}, {20, 10}, -30, 0.85f);
    return Centred(star.Sparkle({18, 0}, 20));
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    using namespace art;
    Workshop workshop("interface");
    const std::string menu = "UI/Sprites/Menu/", journal = "UI/Sprites/Journal/", common = "UI/Sprites/Common/";
    workshop.Add(menu + "menuCreadex", Bestiary);
    workshop.Add(menu + "menuDate", Newest);
    const Color groups[] = {Hex(0x00C300), Hex(0xFFCA00), Hex(0xFF4D2A)};
    for (int group = 1; group <= 3; ++group)
        workshop.Add(fmt::format("{}group{}", menu, group),
                     [color = groups[group - 1], group] { return Group(color, group); });
    workshop.Add(menu + "menuName", ByName);
    workshop.Add(menu + "menuCp", Strongest);
    workshop.Add(menu + "menuHeal", Health);

    workshop.Add(journal + "library", Library);
    workshop.Add(journal + "WizardBattleIcon", Duel);
    workshop.Add(journal + "Chest", OpenChest);
    workshop.Add(journal + "XP", LevelUp);
    workshop.Add(journal + "obelisk", Obelisk);
    workshop.Add(journal + "contest_completed", Trophy);

    workshop.Add(common + "dust", Dust);
    workshop.Add(common + "exp", Experience);
    return workshop.Run(argc, argv);
}
