#include "game/collection/loot/LootViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/loot/LootItemSlot.h"
#include "shell/GameContext.h"
#include "shell/kit/Kit.h"
#include "shell/kit/Motion.h"

namespace KorvelithGo {
namespace {

constexpr float rowHeight = 132;

void BuildLootRow(GameObject& root) {
    auto& slot = root.Add<LootItemSlot>();
    kit::Row({
                 kit::Picture(100).Into(slot.icon).Into(slot.iconTransform),
                 kit::Heading().Bold().Into(slot.qtyDiff),
             })
        .Spacing(kit::step)
        .Padding(Insets::Symmetric(kit::gap, kit::step))
        .Holding({
            kit::Node("Background").Backed(kit::card, rowHeight / 2).Filling().Raised().Into(slot.background),
            kit::Node("StreakBackground")
                .Backed(kit::gold, rowHeight / 2)
                .Filling()
                .Raised()
                .Hidden()
                .Into(slot.streakBackground),
            kit::Glow(rowHeight, kit::gold).Pinned(anchor::left).Hidden().Into(slot.effect),
        })
        .Height(rowHeight)
        .With<kit::Appear>()
        .BuildOn(root);
    // The backgrounds lie under the row's content.
    for (const Ref<Graphic>& back : {slot.background, slot.streakBackground})
        back->Object().SetSiblingIndex(0);
}

} // namespace

void BuildLootFeed(GameContext& context) {
    GameObject& feed = kit::Node("LootFeed").Filling().BuildUnder(*context.globalCanvas);
    auto& controller = feed.Add<LootController>();
    controller.lootItemTmpl = Template("LootItem", BuildLootRow);
    // Long enough to be read: a row a second, and the rest together after four.
    controller.itemViewLifeTime = 1;
    controller.hideAllDelay = 4;
    // Four rows fit between the stop panel's card and its too-far warning. Lifted, they rise from the foot of a
    // creature's picture, which its details lay from the top down and say where it ends, so that two stand beside it,
    // above its name; a screen that says nothing has them rise from a little above the middle.
    controller.restOffset = {kit::margin, 2 * kit::margin};
    controller.liftedOffset = {kit::margin, -53 * kit::step};
    // One row fits between the picture's foot and the badge of its element; the next waits until it has gone.
    controller.liftedRows = 1;
    kit::Column()
        .Spacing(kit::step)
        .Packed(anchor::bottomLeft)
        .Pinned(anchor::left, controller.restOffset)
        .Into(controller.container)
        .BuildUnder(feed);
    // Over the panels, under the fader.
    feed.SetSiblingIndex(context.globalPanelsContainer->SiblingIndex() + 1);
    context.lootController = &controller;
}

} // namespace KorvelithGo
