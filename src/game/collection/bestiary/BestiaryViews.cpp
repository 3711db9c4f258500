/*
 * Builds the creadex grid page, the details page of one creature, and the templates for a grid
 * slot and for a cell of the evolution chain. Each builder adds its controller to the root and
 * lets the nodes fill in the controller's fields, so the trees carry layout and click handlers but
 * no creature data. The two pages reach their templates through fields as well, and make no slots
 * or cells here. RegisterBestiaryViews puts the grid among the panels and the details page among
 * the screens.
 */
#include "game/collection/bestiary/BestiaryViews.h"

#include "game/collection/bestiary/CreadexController.h"
#include "game/collection/bestiary/CreadexDetailsController.h"
#include "game/collection/bestiary/CreadexSlotController.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/details/DetailsViews.h"
#include "game/collection/tile/TileViews.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// Passed with slotHeight to the grid in BuildCreadex.
constexpr int columns = 4;
// Also sets the picture's size in BuildSlot, which is three steps smaller, so the two change
// together.
constexpr float slotHeight = 228;
// Side of the square behind a chain picture. The picture inside, the label's width and the height
// of the chain's scroll are all reckoned from it, so a new value resizes the whole chain.
constexpr float chainCell = 176;

// The layers lie over one another in the order listed: ground, picture, number, star, and last the
// scrim with the lock, which covers all the others when shown. Star and lock start hidden and are
// handed to the slot's controller, as are the picture and the number, which share the centre.
void BuildSlot(GameObject& root) {
    auto& slot = root.Add<CreadexSlotController>();
    kit::Layers(
        {
            kit::Node("Ground").Backed(kit::card, kit::cardRadius).Filling().Into(slot.background),
            kit::Picture(slotHeight - 3 * kit::step).Named("Picture").Aligned(anchor::center).Into(slot.creatureImage),
            kit::Heading().Bold().Inked(kit::ink).Named("Number").Aligned(anchor::center).Into(slot.indexText),
            kit::Glyph("star", 48)
                .Inked(kit::gold)
                .Named("Golden")
                .Pinned(anchor::topRight, {-kit::step, -kit::step})
                .Hidden()
                .Into(slot.golden),
            kit::Layers({kit::Glyph("lock", 64).Inked(kit::card).Aligned(anchor::center)})
                .Backed(kit::scrim, kit::cardRadius)
                .Filling()
                .Named("Locked")
                .Hidden()
                .Into(slot.lockedLayer),
        })
        .Pressable()
        .OnClick(Bind(&slot, &CreadexSlotController::OnItemClick))
        .BuildOn(root);
}

// The grid is built empty, and the controller gets the scroll and the grid as separate fields. The
// title grows to take the free width, which pushes the count to the right edge.
void BuildCreadex(GameObject& root) {
    auto& creadex = root.Add<CreadexController>();
    // Set before the page is built, so the controller has its slot template from the start.
    creadex.itemPanel = Template("CreadexSlot", BuildSlot);
    kit::Page(
        root,
        {
            kit::Row({
                         kit::Title("key.creadex.title").Left().Grow(),
                         kit::Heading().Bold().Inked(kit::deepAction).Named("Count").Into(creadex.monstersCountText),
                     })
                .Padding({kit::margin, kit::margin, kit::margin, 0}),
            kit::Scroll(kit::Cells(columns, slotHeight).Named("Grid").Into(creadex.gridPanel))
                .Named("GridScroll")
                .Into(creadex.scroll)
                .Grow(),
            kit::CloseButton(Bind(&creadex, [&creadex] { creadex.Hide(); })),
        });
}

// One step of the evolution chain: a picture on its tier background with a label below, and an
// arrow to the right. Only the picture square reacts to a tap, not the label or the arrow. The
// arrow belongs to the cell but has its own field, so it can be switched without touching the
// picture.
void BuildChainCell(GameObject& root) {
    auto& cell = root.Add<CreadexEvolveChain>();
    kit::Row(
        {
            kit::Column(
                {
                    kit::Layers(
                        {
                            kit::Picture(chainCell).Named("Tier").Into(cell.tierBg),
                            kit::Picture(chainCell - 2 * kit::gap)
                                .Named("Picture")
                                .Aligned(anchor::center)
                                .Into(cell.image),
                            kit::Heading().Bold().OnDark().Named("Number").Aligned(anchor::center).Into(cell.index),
                        })
                        .Size(chainCell)
                        .Pressable()
                        .OnClick(Bind(&cell, &CreadexEvolveChain::OnCreatureClick)),
                    kit::Caption().Bold().Lines(2).Named("Label").Width(chainCell + kit::gap).Into(cell.label),
                })
                .Spacing(kit::step),
            kit::Glyph("chevron-right", 64).Inked(kit::softInk).Named("Arrow").Into(cell.arrow),
        })
        .Spacing(kit::step)
        .BuildOn(root);
}

// The controller sits on the root, while everything visible goes under the canvas made for it.
// From top to bottom come the name row, the creature's model with its tier badge, the caught line
// and the evolution chain. The model's layer grows, so it takes whatever height the other rows
// leave.
void BuildCreadexDetails(GameObject& root) {
    auto& page = root.Add<CreadexDetailsController>();
    // Cells made from this template belong in page.chainContainer, the sideways row. Its scroll is
    // chainCell + 150 = 326 high, which leaves 150 beside the picture square for the label of up
    // to two lines and the spacing.
    page.tempalte = Template("ChainCell", BuildChainCell);
    GameObject& canvas = kit::ScreenCanvas(root);
    kit::Page(
        canvas,
        {
            kit::Row({
                         kit::Heading().Bold().Inked(kit::softInk).Named("Index").Into(page.indexLabel),
                         kit::Title().Elided().Named("Name").Into(page.title).Grow(),
                         kit::Picture(96).Named("Element").Into(page.elementImg),
                     })
                .Spacing(kit::gap)
                .Padding({kit::margin, kit::margin, kit::margin, 0}),
            kit::Layers(
                {
                    kit::Glow(760, kit::gold.WithAlpha(0.5f)),
                    TurnableModel(page.creatureContainer, Bind(&page, &CreadexDetailsController::OnCreatureClick)),
                    TierBadge(page.tierController).Pinned(anchor::topRight, {-kit::margin, 0}),
                })
                .Grow(),
            kit::Heading().Bold().Inked(kit::deepAction).Named("Caught").Into(page.caught),
            kit::Column({
                            kit::Heading("key.creadex.detail.chain").Inked(kit::softInk),
                            kit::SidewaysScroll(kit::Row().Spacing(kit::step).Named("Chain").Into(page.chainContainer))
                                .Named("ChainScroll")
                                .Into(page.chainScroll)
                                .Height(chainCell + 150),
                        })
                .Spacing(kit::step)
                .Named("Evolution")
                .Padding({kit::margin, 0, kit::margin, 0}),
            kit::Node("Silhouettes").Hidden().Into(page.silhouettePanel),
            kit::Space(kit::footerHeight - kit::margin),
            kit::CloseButton(Bind(&page, &CreadexDetailsController::Close)),
        });
    // The heading and the chain are reached as one object, looked up by the name given to their
    // column above. The lookup must come after the page is built, and renaming the column means
    // changing the name here too. Inactive objects are included, so the column is found even when
    // it is switched off.
    page.evolutionObjects = {canvas.Find("Evolution", Search::IncludeInactive)};
}

} // namespace

// The details page is stored under a ClientScreen key, unlike the grid, so the two are opened by
// different routes.
void RegisterBestiaryViews() {
    Prefabs::ui.creadexPanel.Register(BuildCreadex);
    Prefabs::screens[ClientScreen::CREADEX].Register(BuildCreadexDetails);
}

} // namespace KorvelithGo
