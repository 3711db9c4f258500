// The collection's small pictures: the tile's element and role badges, and the tier gems of the bestiary and tiles.
#include "tools/art/Emblems.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

#include <fmt/format.h>

namespace art {
namespace {

const Style white{Brush(Hex(0xFFFFFF)), Brush(Hex(0xFFFFFF, 0.0f)), 0};

/// A round badge with a blade for attackers, a shield for defenders.
Svg RoleIcon(bool attacker) {
    Svg svg(128, 128);
    svg.Circle({64, 64}, 56, Style::Shaded(attacker ? Hex(0xE5484D) : Hex(0x3B9BEF), 6));
    svg.Gloss({50, 40}, {26, 14});
    if (attacker)
        svg.Path("M86 30 L98 30 L98 42 L62 78 L50 66 Z M44 66 L62 84 L56 90 L50 84 L40 94 L34 88 L44 78 L38 72 Z",
                 white);
    else
        svg.Path("M64 28 L94 38 C94 66 84 86 64 98 C44 86 34 66 34 38 Z", white)
            .Path("M64 40 L82 46 C82 64 76 78 64 86 Z", Style{Brush(Hex(0x3B9BEF, 0.55f)), Brush(Hex(0, 0)), 0});
    return svg;
}

/// A cut gem of the tier's colour with one pip for each tier; the light ones are pale grounds for a creature.
Svg TierGem(int tier, bool light) {
    static constexpr uint32_t colors[] = {0xA8A8B8, 0x8CB843, 0x3B9BEF, 0x8B5CD6, 0xF2B33D};
    const Color color = Hex(colors[std::clamp(tier, 0, 4)]);
    Svg svg(128, 128);
    svg.Path("M64 10 L110 37 L110 91 L64 118 L18 91 L18 37 Z",
             light ? Style{Brush(color.Lighter(0.72f)), Brush(color.Lighter(0.3f)), 5} : Style::Shaded(color, 6));
    svg.Path("M64 26 L96 45 L64 64 L32 45 Z", Style{Brush(Hex(0xFFFFFF, 0.35f)), Brush(Hex(0, 0)), 0});
    // A light one lies behind a creature, which its pips would only clutter.
    if (light) return svg;
    for (int i = 0; i < tier; ++i) {
        const float x = 64 + (float(i) - float(tier - 1) / 2) * 20;
        svg.Circle({x, 84}, 7, white);
    }
    return svg;
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    art::Workshop workshop("collection");
    for (const art::Element& element : art::elements)
        workshop.Add(std::string("UI/Sprites/ElementTypes/Small/") + element.name,
                     [&element] { return art::ElementIcon(element); });
    workshop.Add("UI/Sprites/AttackerTypes/attacker_small", [] { return art::RoleIcon(true); });
    workshop.Add("UI/Sprites/AttackerTypes/defender_small", [] { return art::RoleIcon(false); });
    for (int tier = 0; tier <= 4; ++tier) {
        workshop.Add(fmt::format("UI/Sprites/Tiers/{}", tier), [tier] { return art::TierGem(tier, false); });
        workshop.Add(fmt::format("UI/Sprites/TiersLight/{}", tier), [tier] { return art::TierGem(tier, true); });
    }
    return workshop.Run(argc, argv);
}
