/*
 * Builds the creature tile and the tier badge and registers both as prefabs. The tile's parts are
 * made by helpers that take its controller, because every Into writes a widget into one of the
 * controller's fields. Layers are stacked in the order listed, so that order decides what covers
 * what. The badge can also be placed directly in another view through TierBadge.
 */
#include "game/collection/tile/TileViews.h"

#include "engine/ui/Text.h"
#include "game/collection/tile/CreatureTierController.h"
#include "game/collection/tile/CreatureTileController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/LongPress.h"

namespace KorvelithGo {
namespace {

constexpr float iconSize = 190;
constexpr float badgeSize = 56;

kit::Node Portrait(CreatureTileController& tile) {
    // The tier light lies under the icon and is one gap wider on each side, which leaves a rim of
    // it in view. The element, kind and mark pictures come later so that they lie on top.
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
    // Caption and number must share this row as direct children: the controller hides the number's
    // parent to hide both.
    return kit::Row({
                        kit::Caption("key.creature.cp"),
                        kit::Heading().Bold().Named("Cp").Into(tile.cp),
                    })
        .Spacing(kit::step)
        .Named("CpGroup");
}

void BuildTile(GameObject& root) {
    // Added before the tree is built, since the helpers below bind their widgets to its fields.
    auto& tile = root.Add<CreatureTileController>();
    // The border reaches 10 beyond the tile on each side and comes first, so the card covers all
    // but that rim; its radius grows by the same 10 to keep the corners even. The disabled veil
    // lies over the card but under the heal and swap buttons. The root itself becomes the
    // LongPress, so the whole tile takes presses.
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

/// The badge's looks, of which `CreatureTierController::Init` shows the tier's, over a plate of its own for the other
/// tiers: it sits on light cards and on dark captions alike, and its white label reads on each of them.
kit::Node Badge() {
    // All three looks start hidden and the label has no text, so a badge shows only its plate
    // until Init is called.
    return kit::Layers({
                           kit::Node("Tier1").Backed(kit::deepEarth, 30).Filling().Hidden(),
                           kit::Node("Tier2").Backed(kit::deepWater, 30).Filling().Hidden(),
                           kit::Node("Tier3").Backed(kit::dungeon, 30).Filling().Hidden(),
                           kit::Caption().Bold().Inked(kit::card).Named("Tier"),
                       })
        .Backed(kit::softInk, 30)
        .Padding({kit::gap, kit::step, kit::gap, kit::step})
        .With<CreatureTierController>([](CreatureTierController& tier) {
            // Children are taken by position, not by name: a layer added or moved above would bind
            // the wrong looks, or leave the label without its text.
            tier.bgImage1 = tier.Object().Child(0);
            tier.bgImage2 = tier.Object().Child(1);
            tier.bgImage3 = tier.Object().Child(2);
            tier.label = tier.Object().Child(3).Get<Text>();
        });
}

} // namespace

kit::Node TierBadge(Ref<CreatureTierController>& field) {
    // The field receives the controller, through which the caller sets the tier.
    return Badge().Into(field);
}

void RegisterTileViews() {
    Prefabs::ui.items.creatureTile.Register(BuildTile);
    // The prefab is built from the same Badge as the embedded one, so a change there reaches both.
    Prefabs::ui.items.tierBadge.Register([](GameObject& root) { Badge().BuildOn(root); });
}

} // namespace KorvelithGo
