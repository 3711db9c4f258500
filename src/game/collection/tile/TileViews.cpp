#include "game/collection/tile/TileViews.h"

#include "game/collection/tile/CreatureTileController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/LongPress.h"

namespace KorvelithGo {
namespace {

constexpr float iconSize = 190;
constexpr float badgeSize = 56;

kit::Node Portrait(CreatureTileController& tile) {
    return kit::Layers({
                           kit::Picture(iconSize + 2 * kit::gap).Named("TierLight").Into(tile.tierBg),
                           kit::Picture(iconSize, "UI/Sprites/_default").Named("Icon").Into(tile.creatureImg),
                           kit::Picture(badgeSize).Named("Element").Pinned(anchor::topLeft).Into(tile.elementType),
                           kit::Picture(badgeSize).Named("Kind").Pinned(anchor::topRight).Into(tile.attackerType),
                           kit::Picture(72).Named("Mark").Pinned(anchor::bottomRight).Hidden().Into(tile.MarkIcon),
                       })
        .Height(iconSize + kit::gap);
}

kit::Node CpLine(CreatureTileController& tile) {
    return kit::Row({
                        kit::Caption("key.creature.cp"),
                        kit::Heading().Bold().Named("Cp").Into(tile.cp),
                    })
        .Spacing(kit::step)
        .Named("CpGroup");
}

void BuildTile(GameObject& root) {
    auto& tile = root.Add<CreatureTileController>();
    kit::Layers(
        {
            kit::Node("Border")
                .Backed(kit::action, kit::cardRadius + 10)
                .Filling({-10, -10, -10, -10})
                .Into(tile.Border),
            kit::Column({
                            CpLine(tile),
                            Portrait(tile),
                            kit::Body().Bold().Elided().Named("Name").Into(tile.creatureName),
                            kit::Bar(tile.hpFiller, kit::earth, 18).Named("Health").Into(tile.healthBar),
                        })
                .Spacing(kit::step)
                .Padding(kit::gap)
                .Backed(kit::card)
                .Raised()
                .Filling(),
            kit::Node("Disabled").Backed(kit::paper.WithAlpha(0.7f)).Filling().Hidden().Into(tile.disabledOverlay),
            kit::GlyphButton("heart-pulse", kit::touchTarget, kit::Tone::Action)
                .Named("Heal")
                .Pinned(anchor::right, {0, 40})
                .Hidden()
                .Into(tile.healBtn),
            kit::GlyphButton("swap-horizontal", kit::touchTarget)
                .Named("Swap")
                .Pinned(anchor::left, {0, 40})
                .Hidden()
                .Into(tile.swapBtn),
        })
        .As<LongPress>()
        .Into(tile.Listener)
        .BuildOn(root);
}

} // namespace

void RegisterTileViews() {
    Prefabs::ui.items.creatureTile.Register(BuildTile);
}

} // namespace KorvelithGo
