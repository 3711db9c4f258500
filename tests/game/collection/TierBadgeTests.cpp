#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/collection/tile/CreatureTierController.h"
#include "game/collection/tile/TileViews.h"
#include "tests/shell/ShellTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace KorvelithGo {
namespace {

/// The relative luminance of a colour, as the contrast of text to its ground is measured.
double Luminance(Color color) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double Contrast(Color a, Color b) {
    // The list form, which returns values: the two-argument one would return references to the temporaries.
    const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

using TierBadge = ShellTest;

// The badge sits on light cards (the details, the bestiary) and on the catching scene's dark caption alike, so it
// brings its own ground for every tier, and its label reads on it.
TEST_F(TierBadge, EveryTierIsNamedOnAGroundItsLabelReadsOn) {
    RegisterTileViews();
    GameObject& badge = Prefabs::ui.items.tierBadge.Get().Instantiate(nullptr);
    badge.SetActive(true);
    auto& tier = badge.Get<CreatureTierController>();
    for (int level = 0; level <= 5; ++level) {
        tier.Init(level);
        // The topmost ground that shows: a tier's own in front of the badge's plate.
        std::optional<Color> ground;
        if (const Box* plate = badge.TryGet<Box>(); plate && plate->GetColor().a > 0.99f) ground = plate->GetColor();
        for (GameObject& look : badge.Children())
            if (look.IsActiveSelf() && look.TryGet<Box>() && look.Get<Box>().GetColor().a > 0.99f)
                ground = look.Get<Box>().GetColor();
        if (!ground) {
            ADD_FAILURE() << "tier " << level << " has no ground of its own";
            continue;
        }
        EXPECT_GE(Contrast(tier.label->GetColor(), *ground), 4.5) << "tier " << level;
    }
}

} // namespace
} // namespace KorvelithGo
