/*
 * Builds the trader's shop as a tree of kit nodes and hands its builder to the prefab registry.
 * The root carries DungeonShopPanel and a child layer carries DungeonShopOfferPanel; Into ties
 * widgets to the fields of these two, and Bind ties clicks to their methods. Each component is
 * therefore added before the tree that refers to it. Clicks on the chest go to the shop panel,
 * while buying and closing the offer go to the offer panel.
 */
#include "game/magic/DungeonViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/magic/DungeonShopPanel.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/InteractiveButton.h"

namespace KorvelithGo {
namespace {

constexpr const char* coin = "UI/Sprites/Common/coin_78x78";
constexpr const char* dust = "UI/Sprites/Common/dust";

// Serves as the offer's ItemPriceTemplate. Neither the picture nor the caption is bound to a
// field, so code that fills a copy has to look them up in the object.
void BuildPriceItem(GameObject& root) {
    // The count on a line of its own, and a name of up to two.
    kit::Column({kit::Picture(96), kit::Caption().Lines(3)}).Spacing(kit::step / 2).Width(280).BuildOn(root);
}

// Only describes the card; nothing exists until BuildOn runs on the result, so offer must still be
// alive then. The row "Items" is left empty here, as its cells depend on the offer shown.
kit::Node Offer(DungeonShopOfferPanel& offer) {
    return kit::Card({
                         kit::Title().Lines(2).Into(offer.Title),
                         kit::Picture(300).Into(offer.Icon),
                         kit::Body().Inked(kit::softInk).Lines(4).Into(offer.Description),
                         kit::Caption("key.dungeon_shop.gives").Inked(kit::softInk),
                         kit::Row({kit::Picture(96).Into(offer.ArtifactIconPrice),
                                   kit::Body().Bold().Lines(2).Into(offer.ArtifactNamePrice)})
                             .Spacing(kit::step),
                         kit::Row().Spacing(kit::gap).Named("Items").Into(offer.ItemsPriceContainer),
                         kit::Row({kit::Picture(60, dust), kit::Body().Bold().Into(offer.DustPrice),
                                   kit::Picture(60, coin), kit::Body().Bold().Into(offer.CoinsPrice)})
                             .Spacing(kit::step),
                         kit::PrimaryButton("key.button.buy", kit::Tone::Gold)
                             .As<InteractiveButton>()
                             .Named("Buy")
                             .OnClick(Bind(&offer, &DungeonShopOfferPanel::BuyArtifact))
                             .Into(offer.BuyButton),
                         kit::SecondaryButton("key.button.cancel.pure")
                             .Named("OfferClose")
                             .OnBackKey()
                             .OnClick(Bind(&offer, &DungeonShopOfferPanel::Close)),
                     })
        .Padding(kit::margin)
        .Spacing(kit::gap)
        .Raised()
        .Width(960)
        .Aligned(anchor::center);
}

// Both chest buttons sit at the same place and run OnChestClick. Only ClosedChest starts hidden,
// so the two must be switched together, or they would cover each other or both be gone.
void BuildDungeonShop(GameObject& root) {
    auto& panel = root.Add<DungeonShopPanel>();
    kit::Hud(root, {
                       kit::Node("Background").Backed(kit::night, 0).Filling().Blocking().Into(panel.Background),
                       kit::Title("key.dungeon_shop.title").OnDark().Pinned(anchor::top, {0, -160}),
                       kit::HudPill({kit::Body().OnDark().Lines(2).Into(panel.errorText)})
                           .Pinned(anchor::top, {0, -300})
                           .Hidden()
                           .Into(panel.ErrorBg),
                       kit::Row({
                                    kit::ModelView(panel.Avatar, 1.9f).Size(420, 640),
                                    kit::ModelView(panel.Trader, 1.9f).Size(420, 640),
                                })
                           .Spacing(kit::gap)
                           .Pinned(anchor::center, {0, 120}),
                       kit::PrimaryButton("key.dungeon_shop.open", kit::Tone::Gold)
                           .Named("Chest")
                           .OnClick(Bind(&panel, &DungeonShopPanel::OnChestClick))
                           .Into(panel.ChestAnim)
                           .Width(640)
                           .Pinned(anchor::bottom, {0, 360}),
                       // The chest stays shut while the trader has nothing, and promises no offer; a tap says so.
                       kit::SecondaryButton("key.chest.open")
                           .Named("ChestShut")
                           .OnClick(Bind(&panel, &DungeonShopPanel::OnChestClick))
                           .Into(panel.ClosedChest)
                           .Width(640)
                           .Hidden()
                           .Pinned(anchor::bottom, {0, 360}),
                       kit::CloseButton(Bind(&panel, &DialogBehaviour::Hide)),
                   });
    // The offer has a layer of its own, so that scrim and card can be shown or hidden as one while
    // the shop stays as it is.
    GameObject& layer = root.AddChild("Offer");
    auto& offer = layer.Add<DungeonShopOfferPanel>();
    offer.ItemPriceTemplate = Template("PriceItem", BuildPriceItem);
    kit::Layers({Offer(offer)}).Backed(kit::scrim, 0).Blocking().Filling().BuildOn(layer);
    // Switched off only once the tree stands, so the shop opens without an offer over it.
    layer.SetActive(false);
    panel.OfferPanel = offer;
}

} // namespace

void RegisterDungeonViews() {
    Prefabs::ui.dungeonShopPanel.Register(BuildDungeonShop);
}

} // namespace KorvelithGo
