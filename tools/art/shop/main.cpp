// art-shop: the coin shop's own pictures: its three bundles, the two upgrades and the welcome gift. The bundles share
// a carried container and differ in its build; the upgrades share the plus badge.
#include "tools/art/Emblems.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>

namespace art {
namespace {

constexpr Color ink = Hex(0x2B2D42), gold = Hex(0xF2B33D), action = Hex(0x17A398), cream = Hex(0xFFF6E2);

/// A leather satchel with a flap and a buckle.
Svg& Satchel(Svg& svg, Color leather) {
    svg.Path("M-52-30Q-60-86 0-88Q60-86 52-30", Style::Line(leather.Darker(0.3f), 12));
    svg.Rect({-78, -36}, {156, 124}, 30, Style::Shaded(leather));
    svg.Path("M-78-10Q-78-40-48-40H48Q78-40 78-10V18Q0 40-78 18Z", Style::Shaded(leather.Lighter(0.18f), 5));
    svg.Rect({-16, 8}, {32, 30}, 8, Style::Shaded(gold, 4));
    return svg.Gloss({-40, -22}, {26, 10});
}

/// A backpack with a rolled blanket on top.
Svg& Pack(Svg& svg, Color cloth) {
    svg.Rect({-70, -52}, {140, 148}, 40, Style::Shaded(cloth));
    svg.Rect({-46, 22}, {92, 56}, 20, Style::Shaded(cloth.Darker(0.12f), 5));
    svg.Ellipse({0, -62}, {72, 22}, Style::Shaded(Hex(0xD9733B), 5));
    svg.Path("M-30-80V-44M30-80V-44", Style::Line(Hex(0x8A4A22), 8));
    svg.Rect({-12, 34}, {24, 18}, 6, Style::Shaded(gold, 3));
    return svg.Gloss({-34, -20}, {24, 12});
}

/// A chest with a domed lid and golden bands.
Svg& Chest(Svg& svg, Color wood) {
    svg.Rect({-86, -16}, {172, 104}, 18, Style::Shaded(wood));
    svg.Path("M-86-14Q-86-86 0-86Q86-86 86-14Z", Style::Shaded(wood.Lighter(0.15f)));
    for (const float x : {-52.f, 52.f})
        svg.Rect({x - 10, -82}, {20, 170}, 6, Style::Shaded(gold, 4));
    svg.Rect({-20, -24}, {40, 44}, 10, Style::Shaded(gold, 4)).Circle({0, 0}, 7, {ink});
    svg.Sparkle({62, -70}, 16).Sparkle({-70, 40}, 10);
    return svg.Gloss({-30, -60}, {34, 12});
}

Svg SaleSet(int which) {
    Svg set;
    set.Shadow(96, 78, 13);
    if (which == 1) Satchel(set, Hex(0xB7773F));
    if (which == 2) Pack(set, Hex(0x3B9BEF));
    if (which == 3) Chest(set, Hex(0x9C5B2E));
    return Centred(set);
}

/// The green plus of an upgrade, on the top right.
Svg& Plus(Svg& svg) {
    svg.Circle({70, -70}, 40, Style::Shaded(action, 5));
    return svg.Path("M70-92V-48M48-70H92", Style::Line(colors::white, 14));
}

Svg BagUpgrade() {
    Svg bag;
    bag.Shadow(96, 78, 13);
    Satchel(bag, Hex(0x8CB843).Darker(0.1f));
    return Centred(Plus(bag));
}

Svg StorageUpgrade() {
    Svg den;
    den.Shadow(96, 90, 13);
    // A round burrow door in a grassy mound.
    den.Path("M-98 88Q-98-70 0-70Q98-70 98 88Z", Style::Shaded(Hex(0x8CB843)));
    den.Path("M-50 88Q-50 10 0 10Q50 10 50 88Z", Style::Shaded(Hex(0x7A4A2A), 5));
    den.Path("M-30 88V30M0 88V14M30 88V30", Style::Line(Hex(0x5E3820), 5));
    den.Circle({26, 56}, 6, Style::Shaded(gold, 2));
    den.Gloss({-44, -40}, {30, 10});
    return Centred(Plus(den));
}

Svg WelcomeGift() {
    Svg gift;
    gift.Shadow(96, 78, 13);
    const Color paper = Hex(0xF28DB8);
    gift.Rect({-74, -24}, {148, 112}, 14, Style::Shaded(paper));
    gift.Rect({-84, -48}, {168, 34}, 12, Style::Shaded(paper.Lighter(0.15f), 5));
    gift.Rect({-14, -48}, {28, 136}, 4, Style::Shaded(cream, 4));
    gift.Path("M0-50Q-60-110-62-62Q-60-40 0-50ZM0-50Q60-110 62-62Q60-40 0-50Z", Style::Shaded(gold, 5));
    gift.Sparkle({72, -84}, 14);
    return Centred(gift.Gloss({-44, 4}, {22, 12}));
}

/// A daily bonus: its gift on a soft glow, which marks it as won by watching.
Svg Bonus(const Svg& gift) {
    Svg bonus;
    bonus.Glow({0, 0}, 120, gold.Lighter(0.4f));
    bonus.Place(gift);
    return Centred(bonus);
}

Svg& Coin(Svg& svg, Vec2 at, float radius) {
    svg.Circle(at, radius, Style::Shaded(gold, 5));
    svg.Circle(at, radius * 0.68f, Style::Line(gold.Lighter(0.45f), 5));
    return svg.Shape(Star(5, radius * 0.42f, radius * 0.18f), at, Style::Shaded(gold.Lighter(0.3f), 3));
}

Svg Coins() {
    Svg coins;
    coins.Shadow(92, 80, 13);
    Coin(coins, {-40, 40}, 44);
    Coin(coins, {40, 44}, 40);
    Coin(coins, {0, -10}, 50);
    return coins.Sparkle({60, -60}, 14);
}

Svg& Orb(Svg& svg, Vec2 at, float radius, Color shell) {
    svg.Circle(at, radius, Style::Shaded(shell));
    svg.Path(fmt::format("M{} {}Q{} {} {} {}", at.x - radius, at.y, at.x, at.y + radius * 0.3f, at.x + radius, at.y),
             Style::Line(shell.Darker(0.35f), 7));
    return svg.Gloss({at.x - radius * 0.35f, at.y - radius * 0.5f}, {radius * 0.4f, radius * 0.2f});
}

Svg Balls() {
    Svg balls;
    balls.Shadow(92, 84, 13);
    Orb(balls, {-44, 40}, 42, Hex(0xC98E4E));
    Orb(balls, {44, 40}, 42, Hex(0xC98E4E));
    Orb(balls, {0, -20}, 48, Hex(0xD9733B));
    return balls;
}

/// The gem that stands for dust everywhere else, smaller, so that it stands on the bonus's shadow.
Svg Dust() {
    Svg dust;
    dust.Shadow(96, 60, 13);
    dust.Place(DustGem(), {.offset = {0, 10}, .scale = 0.8f});
    return dust.Sparkle({70, -66}, 18).Sparkle({-76, 50}, 12);
}

Svg Swords() {
    Svg duel;
    duel.Shadow(96, 78, 13);
    for (const float side : {-1.f, 1.f}) {
        Svg blade;
        blade.Rect({-10, -90}, {20, 130}, 8, Style::Shaded(Hex(0xDDE3EA)));
        blade.Rect({-34, 36}, {68, 16}, 8, Style::Shaded(gold, 4));
        blade.Rect({-9, 50}, {18, 40}, 6, Style::Shaded(Hex(0x8A4A22), 4));
        duel.Place(blade, {.degrees = side * 35});
    }
    return duel.Sparkle({0, -40}, 16);
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    art::Workshop workshop("shop");
    for (int set = 1; set <= 3; ++set) {
        workshop.Add("UI/Sprites/Common/SALE_SET_" + std::to_string(set), [set] { return art::SaleSet(set); });
        // The journal names a bought bundle by its lot, as the bag names an item.
        workshop.Add("UI/Sprites/Items/icons/saleSet_SET_" + std::to_string(set), [set] { return art::SaleSet(set); });
    }
    workshop.Add("UI/Sprites/Items/icons/upgradeBag", art::BagUpgrade);
    workshop.Add("UI/Sprites/Items/icons/upgradeStorage", art::StorageUpgrade);
    workshop.Add("UI/Sprites/Items/icons/welcome_gift", art::WelcomeGift);
    const std::pair<const char*, art::Svg (*)()> bonuses[] = {
        {"daily_coins", art::Coins}, {"daily_balls", art::Balls}, {"daily_dust", art::Dust}, {"duel", art::Swords}};
    for (const auto& [id, draw] : bonuses)
        workshop.Add(std::string("UI/Sprites/RewardedVideo/reward_") + id, [draw] { return art::Bonus(draw()); });
    return workshop.Run(argc, argv);
}
