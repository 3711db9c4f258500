/*
 * Checks the bag from its slot arithmetic up to the drawn dialog with its filter, shop and discard
 * paths. BagFill turns a list of items into slots and a count; the list panel draws those slots
 * and writes back whether the bag is full. The dialog can also act as a chooser that takes a
 * filter and a callback. The drawn tests work on the shared cached bag: they change it, let a few
 * frames pass so the panel can settle, and then count slots or read labels.
 */
#include "engine/text/LineBreaker.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/Register.h"
#include "game/collection/bag/BagFill.h"
#include "game/collection/bag/BagItemSlot.h"
#include "game/collection/bag/ItemsController.h"
#include "game/collection/bag/ItemsListPanel.h"
#include "game/collection/bag/RemoveItemsController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopViews.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBagUpdate.h"
#include "service/cache/Cache.h"
#include "shell/boot/ShellScreens.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"
#include "tests/shell/ShellTest.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

// Stack comes before removable here, but the message takes them the other way round; both are
// bool, so a mix-up would compile.
Ptr<FBagItem> Piece(ItemType type, int count, bool stack, bool removable = true) {
    return New<FBagItem>(type, count, removable, stack);
}

TEST(BagFill, SlotsAndFillByStackingIncubatorsAndFilter) {
    const std::vector<Ptr<FBagItem>> items = {Piece(ItemType::POTION_HEAL_1, 3, false),
                                              Piece(ItemType::MAGIC_BALL_SIMPLE, 7, true),
                                              Piece(ItemType::INCUBATOR_3, 2, false)};
    // Loose items take a slot apiece and a stack takes one for its whole count, so the stack of 7
    // is at index 3, behind the three potions. The count is 3 + 7 = 10, and a bag with room for
    // exactly 10 is already full.
    const BagFill all = BagFill::Of(items, nullptr);
    EXPECT_EQ(all.slots.size(), 3u + 1 + 2) << "three pieces, one stack, two incubators";
    EXPECT_EQ(all.slots[3].count, 7);
    EXPECT_EQ(all.itemsCount, 10) << "incubators never count";
    EXPECT_TRUE(all.IsFull(10));
    EXPECT_FALSE(all.IsFull(11));

    // The filter decides which slots appear and what the filtered count is, but not how full the
    // bag is.
    const BagFill balls = BagFill::Of(items, [](const FBagItem& item) { return item.stack; });
    EXPECT_EQ(balls.slots.size(), 1u);
    EXPECT_EQ(balls.filteredItemsCount, 7);
    EXPECT_EQ(balls.itemsCount, 10) << "the fill counts what the filter hides";

    // In the catching scene the foods the bag lacks follow as free slots, in the enumeration's order.
    const std::vector<Ptr<FBagItem>> oneFood = {Piece(ItemType::FOOD_MORE_DUST, 2, true)};
    // The last argument asks for the missing foods. The one food owned keeps its ordinary slot and
    // is not offered a second time as a free one.
    const BagFill foods = BagFill::Of(oneFood, nullptr, true);
    std::vector<ItemType> freeOnes;
    for (const BagSlotEntry& entry : foods.slots)
        if (entry.free) freeOnes.push_back(entry.item->type);
    EXPECT_THAT(freeOnes, testing::ElementsAre(ItemType::FOOD_CATCH_CHANCE, ItemType::FOOD_CALM_DOWN,
                                               ItemType::FOOD_MORE_CANDIES));
    EXPECT_EQ(foods.itemsCount, 2) << "free slots are no items";
    // The last entry is one of the free slots, and such an entry cannot be discarded.
    EXPECT_FALSE(foods.slots.back().item->removable);
}

// Each test starts with room for ten and eight items in two stacks: seven lures and a shovel that
// cannot be removed. Tests that need other contents replace or edit the cached bag before showing
// the dialog, or redraw afterwards.
class Bag : public ShellTest {
protected:
    Bag() {
        scene.Service<ShellScreens>();
        RegisterCollection();
        auto stock = New<FBagUpdate>();
        stock->allowedItemsSize = 10;
        stock->items = {Piece(ItemType::LURE, 7, true), Piece(ItemType::SHOVEL, 1, true, false)};
        Cache::Bag().UpdateCachedValue(stock);
    }

    ItemsController& Dialog() { return context.ItemsPanel(); }
    ItemsListPanel& List() { return *Dialog().itemsList; }

    int Slots() {
        int live = 0;
        // Slots that are already marked for destruction can still be among the children after a
        // redraw, so counting the children alone could give too many.
        for (GameObject& slot : List().itemsList->Children())
            live += !slot.IsDoomed();
        return live;
    }
};

TEST_F(Bag, TheDrawnBagWritesWhetherItIsFull) {
    Dialog().Show();
    RunFrames(2);
    EXPECT_EQ(Slots(), 2);
    EXPECT_EQ(List().totalLabel->GetText(), "8 / 10");
    EXPECT_FLOAT_EQ(List().fillBar->FillAmount(), 0.8f);
    EXPECT_FALSE(UserProfile::avaUpdate->isBagFull);
    EXPECT_FALSE(List().noItemsText->IsActiveSelf()) << "the plain bag never says it is empty";

    // The cached item is changed in place and the panel has to be redrawn to see it. 9 lures and
    // the shovel make 10 of 10, enough for the profile to be marked full.
    Cache::Bag().GetCachedItem(ItemType::LURE)->count = 9;
    List().Redraw();
    EXPECT_TRUE(UserProfile::avaUpdate->isBagFull);
    EXPECT_FLOAT_EQ(List().fillBar->FillAmount(), 1) << "a bag over its room shows full";
}

TEST_F(Bag, TheBagsMarkShowsOnlyWhileNoSlotCanLieOverIt) {
    Dialog().Show();
    RunFrames(2);
    ASSERT_EQ(Slots(), 2);
    EXPECT_FALSE(List().lining->IsActiveSelf()) << "it would show between the cards";
    auto empty = New<FBagUpdate>();
    empty->allowedItemsSize = 10;
    // This replaces the whole stock, so the redraw has to remove both slots before the mark can
    // appear.
    Cache::Bag().UpdateCachedValue(empty);
    List().Redraw();
    RunFrames(1);
    EXPECT_EQ(Slots(), 0);
    EXPECT_TRUE(List().lining->IsActiveSelf()) << "an empty bag still reads as a bag";
}

TEST_F(Bag, AChooserShowsOnlyWhatItAcceptsAndSaysWhyWhenEmpty) {
    std::optional<ItemType> chosen;
    // The stock holds no incense, so the filter leaves nothing and the reason given by the key is
    // shown.
    Dialog().Show([](const FBagItem& item) { return item.type == ItemType::INCENSE; }, "key.text.noLureItems",
                  [&](ItemType type) { chosen = type; }, false);
    RunFrames(2);
    EXPECT_EQ(Slots(), 0);
    EXPECT_TRUE(List().noItemsText->IsActiveSelf());

    // The dialog is shown again without being hidden first; the new filter must replace the old
    // one and the text must go away.
    Dialog().Show([](const FBagItem& item) { return item.type == ItemType::LURE; }, "key.text.noLureItems",
                  [&](ItemType type) { chosen = type; }, false);
    RunFrames(2);
    ASSERT_EQ(Slots(), 1);
    EXPECT_FALSE(List().noItemsText->IsActiveSelf());
}

TEST_F(Bag, AChooserSendsToTheShopWhatItLacksAndShowsWhatWasBoughtOnTheWayBack) {
    const auto lures = [](const FBagItem& item) { return item.type == ItemType::LURE && item.count > 0; };
    RegisterShopViews();
    // The fixture puts the lures first, so this takes them out and leaves the shovel, which the
    // filter rejects.
    Cache::Bag().GetCachedValue()->items.erase(Cache::Bag().GetCachedValue()->items.begin());
    Dialog().Show(lures, "key.text.noLureItems", [](ItemType) {}, true);
    RunFrames(2);
    ASSERT_EQ(Slots(), 0);
    Dialog().OpenShop();
    RunFrames(2);
    ASSERT_TRUE(context.ShopPanel().IsActive());

    // The item goes straight into the cached list and not through an update, so the chooser has to
    // read the bag again when the shop closes.
    Cache::Bag().GetCachedValue()->items.push_back(Piece(ItemType::LURE, 3, true)); // as a purchase leaves it
    context.ShopPanel().Hide();
    RunFrames(2);
    EXPECT_EQ(Slots(), 1);
    EXPECT_FALSE(List().noItemsText->IsActiveSelf());
}

TEST_F(Bag, TheFoodChooserOffersFoodsAndBallsOnly) {
    Cache::Bag().GetCachedValue()->items.push_back(Piece(ItemType::FOOD_CALM_DOWN, 2, true));
    Cache::Bag().GetCachedValue()->items.push_back(Piece(ItemType::MAGIC_BALL_GOOD, 3, true));
    std::optional<ItemType> chosen;
    Dialog().ShowFood([&](ItemType type) { chosen = type; }, nullptr);
    RunFrames(2);
    // Four stacks are in the bag, and the lures and the shovel are left out. Foods the bag lacks
    // are not added here as free slots.
    EXPECT_EQ(Slots(), 2);
    // The food was added before the ball and comes first, so tapping the first slot must report
    // it.
    List().itemsList->Child(0).Get<BagItemSlot>().button->onClick.Invoke();
    EXPECT_EQ(chosen, ItemType::FOOD_CALM_DOWN) << "a chooser's tap chooses, and uses nothing";
}

TEST_F(Bag, TheQuantityStaysWithinTheCountAndAFailedDiscardIsUndone) {
    Dialog().Show();
    RunFrames(2);
    List().DeleteItem(ItemType::LURE);
    RunFrames(1);
    RemoveItemsController& dialog = *List().removeDialog;
    EXPECT_FALSE(dialog.minusButton->IsInteractable());
    // The handler is called directly, past the state of the button, so it must hold the limit by
    // itself: nine calls leave the quantity at 7, the number owned. Two steps down make it 5, and
    // 7 - 5 = 2 remain after confirming.
    for (int i = 0; i < 9; ++i)
        dialog.onPlusClicked();
    EXPECT_EQ(dialog.qty, 7);
    EXPECT_FALSE(dialog.plusButton->IsInteractable());
    dialog.onMinusClicked();
    dialog.onMinusClicked();
    dialog.onYesClicked();
    EXPECT_FALSE(dialog.confirmButton->IsInteractable()) << "no second submission";
    EXPECT_EQ(Cache::Bag().GetCachedItem(ItemType::LURE)->count, 2) << "taken out at once";

    // The discard is applied before the server answers, so a failed call has to give the five
    // lures back and tell the user.
    RunSeconds(1); // nobody answers: the call fails
    EXPECT_EQ(Cache::Bag().GetCachedItem(ItemType::LURE)->count, 7);
    EXPECT_TRUE(context.IsPanelVisible(Prefabs::ui.fadeNotification));
    log.TakeFaults();
}

// With one piece the lowest and the highest quantity are the same, so both buttons are off from
// the start.
TEST_F(Bag, OnePieceHasNeitherMoreNorLess) {
    auto single = New<FBagUpdate>();
    single->allowedItemsSize = 10;
    single->items = {Piece(ItemType::LURE, 1, true)};
    Cache::Bag().UpdateCachedValue(single);
    Dialog().Show();
    RunFrames(2);
    List().DeleteItem(ItemType::LURE);
    EXPECT_FALSE(List().removeDialog->minusButton->IsInteractable());
    EXPECT_FALSE(List().removeDialog->plusButton->IsInteractable());
}

TEST_F(Bag, ACardShowsItsItemsDescriptionWhole) {
    auto stock = New<FBagUpdate>();
    stock->allowedItemsSize = 500;
    // One stack of every item type puts each title and description on screen, and the room of 500
    // is generous enough for them.
    for (const ItemType type : EnumValues<ItemType>())
        stock->items.push_back(Piece(type, 3, true));
    Cache::Bag().UpdateCachedValue(stock);
    // Text length differs by language, so the cards are drawn and measured anew for each supported
    // one.
    for (const phone::Language language : LocalizationManager::SupportedLanguages()) {
        LocalizationManager::SetLanguage(language);
        Dialog().Show();
        RunFrames(2);
        for (GameObject& slot : List().itemsList->Children()) {
            if (slot.IsDoomed()) continue;
            for (const Ref<Text>& label : {slot.Get<BagItemSlot>().title, slot.Get<BagItemSlot>().description}) {
                const std::span<const TextLine> lines = label->Layout().Lines();
                // Taking the last line of an empty list would be undefined, so the test stops here
                // if a label has no lines.
                ASSERT_FALSE(lines.empty());
                // The text is shaped with the label's own font and markup setting, so that its
                // characters are counted the way the layout counts them. If the last line ends
                // before that number, part of the text was cut off.
                const size_t characters =
                    engine::ShapedText::Of(label->GetText(), label->Style().font, label->Style().markup)
                        ->characters.size();
                EXPECT_EQ(lines.back().end, characters) << phone::ToString(language) << ": " << label->GetText();
                const Rect card = RectTransform::Of(slot).ScreenRect(), text = label->Frame().ScreenRect();
                // Both rectangles are in screen coordinates, and the check covers the top and
                // bottom edges but not the sides.
                EXPECT_TRUE(card.min.y <= text.min.y && text.max.y <= card.max.y)
                    << phone::ToString(language) << ": " << label->GetText() << " lies outside its card";
            }
        }
        // The dialog is closed and given frames to go before the language changes, so the next
        // round draws it from the beginning.
        Dialog().Hide();
        RunFrames(2);
    }
    // The language is set through a static call and would otherwise stay at the last one tried for
    // whatever runs next.
    LocalizationManager::SetLanguage(phone::Language::English);
}

} // namespace
} // namespace KorvelithGo
