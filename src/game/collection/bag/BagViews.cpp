/*
 * Builds the bag dialog, the discard dialog and the template of one bag slot as trees of kit
 * nodes. Each builder first adds its component to the root, then hands the component's fields to
 * the nodes, which fill them in as the tree is built. The controllers later reach labels, buttons
 * and containers through those fields. Parts that depend on the bag's content or on how it was
 * opened start hidden until a controller switches them on.
 */
#include "game/collection/bag/BagViews.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/collection/artifacts/ArtifactViews.h"
#include "game/collection/bag/BagItemSlot.h"
#include "game/collection/bag/ItemsListPanel.h"
#include "game/collection/bag/RemoveItemsController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// The grid in BuildBag adds 540 to this, which makes a cell 840 high.
constexpr float slotHeight = 300;
// The children that BuildSlot gives the card as content: the picture layers, the name and the
// description. The cover's place among its siblings rests on this number, so it must change with
// the card's content.
constexpr int contentParts = 3;

// ItemsListPanel makes one instance for each entry it draws. SetData fills the picture and texts;
// for a free food, AddItemSlot then swaps the count badge for the free label, which is why the two
// sit in the same corner.
void BuildSlot(GameObject& root) {
    auto& slot = root.Add<BagItemSlot>();
    // Only described here; the Then step below builds it, once there is a card to hold it.
    const kit::Node cover = kit::Node("Disabled").Backed(kit::paper.WithAlpha(0.55f)).Filling();
    kit::Card({
                  kit::Layers({kit::Picture(240).Into(slot.icon).Into(slot.iconTransform)}).Size(264),
                  // Ellipsis first, then the lines: a name and a description may wrap before they are cut.
                  kit::Heading().Elided().Lines(3).Into(slot.title),
                  kit::Caption().Inked(kit::softInk).Elided().Lines(7).Into(slot.description),
              })
        .Named("Item")
        .Pressable()
        .Into(slot.button)
        .Holding({
            kit::Badge(kit::action)
                .Pinned(anchor::topRight, {-kit::step, -kit::step})
                .Into(slot.countBg)
                .Into(slot.count),
            kit::Caption("key.bag.free")
                .Bold()
                .Inked(kit::deepAction)
                .Pinned(anchor::topRight, {-kit::gap, -kit::gap})
                .Hidden()
                .Into(slot.freeLabel),
            kit::Node("Cooldown").Backed(kit::night.WithAlpha(0.4f)).Filling().Hidden().Into(slot.cooldownBg),
            kit::GlyphButton("delete", kit::touchTarget)
                .Named("Discard")
                .Pinned(anchor::topLeft, {kit::step, -kit::step})
                .Into(slot.deleteButton)
                .Into(slot.deleteControl),
        })
        .Then([&slot, cover](GameObject& card) {
            GameObject& made = cover.BuildUnder(card);
            // The content takes indexes 0 to 2, so index 3 is the first place after it.
            made.SetSiblingIndex(contentParts); // over the picture and texts, under the count and the discard button
            // Stays off until UpdateDisabledState turns it on, which the list asks for only when
            // no chooser is set.
            made.SetActive(false);
            slot.disabledCovers.push_back(made);
        })
        .BuildOn(root);
}

/// The count of the items against the room, with a bar that fills as the bag does.
kit::Node Capacity(ItemsListPanel& list) {
    // Bar and label are empty here; ItemsListPanel::UpdateTotalLabel sets both from the same two
    // numbers, so they agree after every redraw.
    return kit::Row({
                        kit::Glyph("briefcase", 44).Inked(kit::softInk),
                        kit::Bar(list.fillBar, kit::action, 20).Width(360),
                        kit::Body().Bold().Inked(kit::softInk).Named("Total").Into(list.totalLabel),
                    })
        .Spacing(kit::gap)
        .Aligned(anchor::center);
}

/// The slots lie in the bag's own lining, marked with the bag while it holds nothing, so that an empty bag still
/// reads as a bag.
kit::Node BagInside(ItemsListPanel& list, kit::Node content) {
    // The lining is listed before the scroll so that it lies behind the slots. UpdateItems
    // switches it by whether there are slots to draw.
    return kit::Layers({
                           kit::Glyph("briefcase", 480)
                               .Inked(kit::softInk.WithAlpha(0.08f))
                               .Pinned(anchor::bottom, {0, 2 * kit::margin})
                               .Named("Lining")
                               .Into(list.lining),
                           kit::Scroll(std::move(content)).Filling(Insets::All(kit::gap)),
                       })
        .Backed(kit::groove.Lighter(0.35f), kit::cardRadius)
        .Grow();
}

// Two components share this root: ItemsController opens the bag and switches its pages,
// ItemsListPanel draws and handles the slots. The items page and the artifacts page take the same
// room, one at a time, so the artifacts page starts hidden, to match page 0, which both forms of
// Show open.
void BuildBag(GameObject& root) {
    auto& bag = root.Add<ItemsController>();
    auto& list = root.Add<ItemsListPanel>();
    // This is the panel component, while list.itemsList further down is the grid object that holds
    // the slots.
    bag.itemsList = list;
    // UpdateItems clears the grid and refills it from this template, so nothing lasting may be
    // placed under list.itemsList. The text for an empty list is therefore a sibling of the grid,
    // not a child.
    list.itemSlotTemplate = Template("BagItemSlot", BuildSlot);
    kit::Page(
        root,
        {
            kit::Header(kit::Title("key.bag.title"), {Capacity(list)}),
            kit::Row({
                         kit::Chip("key.bag.tab.items").Named("ItemsTab").Into(bag.itemsTab),
                         kit::Chip("key.bag.tab.artifacts").Named("ArtifactsTab").Into(bag.dollTab),
                     })
                .Spacing(kit::gap)
                .Into(bag.pageSwitch),
            kit::Column({
                            BagInside(list, kit::Column({
                                                kit::Cells(3, slotHeight + 540).Into(list.itemsList),
                                                kit::Column({kit::Glyph("briefcase", 144).Inked(kit::softInk),
                                                             kit::Body().Inked(kit::softInk).Into(list.noItemsLabel)})
                                                    .Named("NoItems")
                                                    .Hidden()
                                                    .Into(list.noItemsText),
                                            })),
                            kit::SecondaryButton("key.bag.toShop")
                                .Named("Shop")
                                .OnClick(Bind(&bag, &ItemsController::OpenShop))
                                .Hidden()
                                .Into(bag.shop),
                        })
                .Grow()
                .Named("ItemsPage")
                .Into(bag.itemsPage),
            DollPage(bag.doll).Grow().Hidden(),
            kit::CloseButton(Bind(&bag, &ItemsController::Hide)),
        });
}

// Minus and plus only change the quantity, and Confirm hands it to the callback given to Show. The
// back key is tied to Cancel, so it leaves the dialog the same way, with nothing discarded.
void BuildRemoveItems(GameObject& root) {
    auto& dialog = root.Add<RemoveItemsController>();
    kit::Dialog(root, {
                          kit::Heading().Into(dialog.header),
                          kit::Row({
                                       kit::GlyphButton("minus")
                                           .Named("Minus")
                                           .OnClick(Bind(&dialog, &RemoveItemsController::onMinusClicked))
                                           .Into(dialog.minusButton),
                                       kit::Hero().Named("Quantity").Into(dialog.qtyLabel),
                                       kit::GlyphButton("plus")
                                           .Named("Plus")
                                           .OnClick(Bind(&dialog, &RemoveItemsController::onPlusClicked))
                                           .Into(dialog.plusButton),
                                   })
                              .Spacing(3 * kit::gap),
                          kit::PrimaryButton("key.bag.discard", kit::Tone::Danger)
                              .Named("Confirm")
                              .OnClick(Bind(&dialog, &RemoveItemsController::onYesClicked))
                              .Into(dialog.confirmButton),
                          kit::TextButton("key.button.cancel.pure")
                              .Named("Cancel")
                              .OnClick(Bind(&dialog, &RemoveItemsController::onCancelClicked))
                              .OnBackKey()
                              .Into(dialog.cancelButton),
                      });
}

} // namespace

void RegisterBagViews() {
    Prefabs::ui.itemsPanel.Register(BuildBag);
    // ItemsListPanel::OnEnable asks for its dialog by this same asset, so the two must stay
    // paired.
    removeItemsDialog.Register(BuildRemoveItems);
}

} // namespace KorvelithGo
