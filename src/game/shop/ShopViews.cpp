/*
 * Builds the shop screen out of kit nodes and registers it as the shop panel's prefab. `BuildShop`
 * is the root: it adds the controller, hands it one template for lots and one for artifacts,
 * builds the two tab pages, and then adds the coin strip and an inactive confirmation dialog. Each
 * builder first adds its component to the root object and then binds the nodes it creates to that
 * component's fields through `Into`, so the controllers hold references and need no search for
 * those parts. Presses travel back the other way, through `Bind` to the controllers' methods. The
 * layout holds no prices or names; the code here only places the fields for them.
 */
#include "game/shop/ShopViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopItemController.h"
#include "game/shop/ShopItemDescription.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/MultiScrollSnapRect.h"
#include "shell/tabs/TabPanel.h"
#include "shell/tabs/TabViews.h"
#include "shell/widgets/InteractiveButton.h"
#include "state/LocalizedText.h"

namespace KorvelithGo {
namespace {

// Cell heights of the two grids. An artifact's cell is 60 higher than a lot's while its picture is
// 20 smaller (220 against 240), which leaves 80 more for the two lines of description.
constexpr float tileHeight = 516, artifactHeight = 576;
/// The coin chip, with a step above and below it.
constexpr float coinStripHeight = 84 + 2 * kit::step;
// Shared by the price line of a tile and the price row of the confirmation.
constexpr const char* coin = "UI/Sprites/Common/coin_78x78";

// Stacks the price row over a coloured backing that starts hidden. The backing is bound to
// `offerPriceBg`, so the controller can turn it on for a tile without rebuilding the line. The
// coin picture and the text are bound separately, so one can change without the other.
kit::Node PriceLine(ShopItemController& tile) {
    return kit::Layers({
                           kit::Node("OfferPrice").Backed(kit::fire, 42).Filling().Hidden().Into(tile.offerPriceBg),
                           kit::Row({kit::Picture(48, coin).Into(tile.priceImg),
                                     kit::Body().Bold().Lines(1).Named("PriceValue").Into(tile.priceText)})
                               .Spacing(kit::step)
                               .Padding({.left = kit::gap, .right = kit::gap})
                               .Aligned(anchor::center),
                       })
        .Height(84);
}

// A translucent sheet of paper colour at 72% opacity that fills the tile. It starts hidden and is
// bound to `overlay`, so whether a tile looks dimmed is up to its controller.
kit::Node Overlay(ShopItemController& tile) {
    return kit::Node("Overlay").Backed(kit::paper.WithAlpha(0.72f)).Filling().Hidden().Into(tile.overlay);
}

/// What tells a lot's tile from an artifact's: the picture's size, and whether the description shows.
struct TileLook {
    // Side of the picture; the tile's height is not set here but by the grid cell that the tile
    // lands in.
    float pictureSize;
    // Decides two things at once: whether the description is visible, and whether it or the name
    // takes the spare height.
    bool described;
};

// The one layout behind both kinds of tile. Both carry the same controller with the same fields
// bound, so code that fills a tile need not know which kind it has.
void BuildTileOf(GameObject& root, TileLook look) {
    auto& tile = root.Add<ShopItemController>();
    kit::Node name = kit::Body().Bold().Lines(2).Named("Name").Into(tile.nameText);
    // The label is created and bound even where it is not shown, so `DescriptionText` refers to a
    // real label on a lot's tile too. Leaving the node out would leave that field unset.
    kit::Node description = look.described ? kit::Caption().Lines(2).Inked(kit::softInk).Into(tile.DescriptionText)
                                           : kit::Caption().Lines(1).Hidden().Into(tile.DescriptionText);
    // What grows takes the card's spare height, so that the prices of a row line up.
    if (look.described)
        description = description.Grow();
    else
        name = name.Grow();
    // The picture node is bound twice, once for its content and once for its size, so that the
    // controller can alter either.
    kit::Card({
                  kit::Picture(look.pictureSize).Into(tile.image).Into(tile.imageSize),
                  name,
                  description,
                  PriceLine(tile),
                  Overlay(tile),
              })
        .Padding(kit::gap)
        .Spacing(kit::step)
        .Pressable()
        .OnClick(Bind(&tile, &ShopItemController::OnClick))
        .BuildOn(root);
}

void BuildTile(GameObject& root) {
    BuildTileOf(root, {.pictureSize = 240, .described = false});
}

void BuildArtifactTile(GameObject& root) {
    BuildTileOf(root, {.pictureSize = 220, .described = true});
}

// One line of a sale set's contents: a picture and a title. The confirmation dialog receives it as
// a template, since the number of lines depends on the set.
void BuildSaleSetRow(GameObject& root) {
    auto& row = root.Add<SaleSetItem>();
    kit::Row({kit::Picture(96).Into(row.icon), kit::Body().Bold().Into(row.title)}).Spacing(kit::step).BuildOn(root);
}

void BuildOffersPage(GameObject& root) {
    root.Add<TabPanel>();
    // The heading and its grid sit in a column of their own, which makes the whole section one
    // object named "SaleSetItems". The three grids below it share a single heading instead and
    // have no such wrapper.
    const kit::Node saleSets = kit::Column({
                                               kit::Heading("key.shop.section.saleSets").Left(),
                                               kit::Cells(2, tileHeight).Named("Container"),
                                           })
                                   .Spacing(kit::step)
                                   .Named("SaleSetItems");
    kit::TabContent(root, {
                              kit::Column({
                                              saleSets,
                                              kit::Heading("key.shop.section.items").Left(),
                                              kit::Cells(2, tileHeight).Named("CommonItems"),
                                              kit::Cells(2, tileHeight).Named("UpgradeItems"),
                                              kit::Cells(2, tileHeight).Named("CreatureItems"),
                                          })
                                  .Spacing(kit::gap)
                                  .Named("ShopContent"),
                          });
}

void BuildArtifactsPage(GameObject& root) {
    root.Add<TabPanel>();
    kit::TabContent(root, {kit::Cells(2, artifactHeight).Named("ShopContent")});
}

// The confirmation for every kind of offer. It contains the parts for all of them at once, a flat
// picture, a creature model and a list of contents, and the model starts hidden.
void BuildDescription(GameObject& root) {
    auto& panel = root.Add<ShopItemDescription>();
    // The rows are not built here: the panel keeps the template, and `saleSetContent` below is the
    // empty column bound for them.
    panel.saleItemTemplate = Template("SaleSetRow", BuildSaleSetRow);
    kit::Dialog(
        root,
        {
            kit::Picture(560).Into(panel.icon).Into(panel.iconSize),
            kit::ModelView(panel.CreatureContainer, 0.9f)
                .Size(400)
                .Named("CreatureImg")
                .Into(panel.CreatureImg)
                .OnClick(Bind(&panel, &ShopItemDescription::OnCreatureClick))
                .Hidden(),
            kit::Title().Into(panel.title),
            kit::Body().Inked(kit::softInk).Into(panel.description),
            kit::Column().Spacing(kit::step).Named("Contents").Into(panel.saleSetContent),
            kit::Row({kit::Picture(72, coin).Into(panel.PriceCoinImg), kit::Title().Named("Price").Into(panel.price)})
                .Spacing(kit::step)
                .Aligned(anchor::center),
            kit::Row({kit::Caption("key.shop.balance").Inked(kit::softInk), kit::Price().Into(panel.balance)})
                .Spacing(kit::step)
                .Aligned(anchor::center)
                .Into(panel.BalanceRow),
            kit::EqualRow({
                kit::SecondaryButton("key.button.cancel.pure")
                    .Named("Cancel")
                    .OnBackKey()
                    .OnClick(Bind(&panel, &ShopItemDescription::Close)),
                kit::PrimaryButton("key.button.buy")
                    .As<InteractiveButton>()
                    .Named("Buy")
                    .Into(panel.BuyBottonText)
                    .Into(panel.buyButton)
                    .OnClick(Bind(&panel, &ShopItemDescription::DoConfirm)),
            }),
        });
}

// The order matters: the strip needs the pager, which exists only after `TabbedPage` has returned.
void BuildShop(GameObject& root) {
    auto& shop = root.Add<ShopController>();
    shop.itemTemplate = Template("ShopItem", BuildTile);
    shop.artifactTemplate = Template("ShopArtifact", BuildArtifactTile);
    shop.tabNavigator = kit::TabbedPage(root,
                                        {
                                            {"key.shop.tab.offers", Template("ShopOffers", BuildOffersPage)},
                                            {"key.shop.tab.artifacts", Template("ShopArtifacts", BuildArtifactsPage)},
                                        },
                                        Bind(&shop, &ShopController::Hide));
    // The player's coins, on a strip of their own under the tab titles: no offer ever lies under them.
    GameObject& pager = shop.tabNavigator->pager->Object();
    // Lowers only the top edge of the pages. The bottom offset is passed back unchanged, and the
    // top one drops by the 84 of the chip plus a step on either side, which is the room that the
    // pill below is pinned into.
    RectTransform& pages = RectTransform::Of(pager);
    pages.SetOffsets(pages.OffsetMin(), pages.OffsetMax() - Vec2(0, coinStripHeight));
    kit::HudPill({kit::Price().Named("Coins").Into(shop.coinsText)})
        .Pinned(anchor::topRight, {-kit::margin, -kit::tabBarHeight - kit::step})
        .BuildUnder(*pager.Parent());
    // Built once with the shop and kept inactive; the shop holds its component and reuses it for
    // the offers.
    GameObject& description = root.AddChild("ItemDescription", BuildDescription);
    description.SetActive(false);
    shop.itemDescription = description.Get<ShopItemDescription>();
}

} // namespace

void RegisterShopViews() {
    Prefabs::ui.shopPanel.Register(BuildShop);
}

} // namespace KorvelithGo
