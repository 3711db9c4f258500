/*
 * Plays the storage screen as a signed-in player would, with holds and taps on real tiles, against
 * a test server that can be told to fail or to hand out creatures. A hold starts the selection,
 * taps extend it, and the transfer button followed by Yes sends it off. The tests then compare the
 * panel, the cached creatures and the profile's candies, which must agree after the reply. Others
 * cover blank cells, the chooser mode, the kept sort order and the reuse of tiles in a long list.
 */
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "game/collection/eggs/EggPanel.h"
#include "game/collection/heal/HealSelectionTitle.h"
#include "game/collection/remaster/RemasterPanel.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/widgets/LongPress.h"
#include "state/UserProfile.h"
#include "tests/game/collection/CollectionTest.h"
#include <set>

namespace KorvelithGo {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;

class Storage : public CollectionTest {
protected:
    Storage() {
        // Signing in comes first, so that the storage opens on an account with creatures.
        SignIn();
        OpenStorage();
    }

    CreaturePanel& Panel() { return context.Storage().GetCreaturePanel(); }
    // A drag over no distance for 0.6 s is what the tiles take as a long press; a shorter one
    // could pass for a tap.
    void Hold(GameObject& object) { Drag(CenterOf(object), {0, 0}, 0.6); }
    // The name must exist in the scene, as the result is dereferenced unchecked.
    GameObject& Shown(std::string_view name) { return *scene.Find(name); }

    // Summed over all types, so a gain shows whatever kind of creature was given away.
    int CandiesOwned() const {
        int total = 0;
        for (const auto& [type, count] : UserProfile::avaUpdate->candies)
            total += count;
        return total;
    }
};

TEST_F(Storage, TwoLongPressedCreaturesAreGivenAwayForCandies) {
    const size_t before = CachedCount();
    const int candies = CandiesOwned();
    const std::vector<CreatureTileController*> tiles = Tiles();
    ASSERT_GE(tiles.size(), 3u);
    // The ids are copied out first because tiles are filled anew after the transfer and would then
    // name other creatures.
    const std::string first = tiles[0]->GetId(), second = tiles[1]->GetId();
    Hold(tiles[0]->Object());
    Tap(tiles[1]->Object());
    EXPECT_TRUE(Panel().MultiSelectionMode);
    // The hold both enters the mode and picks its own tile, the tap adds the second, and the ids
    // keep the order of picking.
    EXPECT_EQ(Panel().SelectedCreatureIds, (std::vector{first, second}));
    EXPECT_EQ(Panel().transferLabel->GetText(), "Transfer 2");

    Tap(Shown("TransferBtn"));
    Tap(Shown("Yes"));
    RunSeconds(1);
    EXPECT_EQ(CachedCount(), before - 2);
    EXPECT_GT(CandiesOwned(), candies);
    EXPECT_FALSE(Panel().MultiSelectionMode);
    EXPECT_EQ(Panel().GetCreatureList()->size(), before - 2); // the list that came with the reply
    for (const CreatureTileController* tile : Tiles())
        EXPECT_NE(tile->GetId(), first);
    EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
}

TEST_F(Storage, AFailedTransferKeepsTheSelectionAndACreatureThatStaysCannotBeChosen) {
    const std::vector<CreatureTileController*> tiles = Tiles();
    // A creature with a group stays with the player. It is changed on the tile's own object, so
    // the panel sees it without a server update.
    tiles[1]->UserCreature()->group = 1;
    Hold(tiles[1]->Object());
    EXPECT_FALSE(Panel().MultiSelectionMode);
    EXPECT_TRUE(FadeNotification::IsShown());

    Hold(tiles[0]->Object());
    EXPECT_TRUE(Panel().MultiSelectionMode);
    // Once a selection is under way, a tile that may not be chosen is shut and covered, so the
    // refusal is visible before a tap.
    EXPECT_FALSE(tiles[1]->Listener->IsInteractable());
    EXPECT_TRUE(tiles[1]->disabledOverlay->IsActiveSelf());
    // The failure is set for one call of this command, the one that the Yes below sends.
    server.Command("fail 1 convertCreaturesToCandies cause CANT_TRANSFER_CREATURE");
    const size_t before = CachedCount();
    Tap(Shown("TransferBtn"));
    Tap(Shown("Yes"));
    RunSeconds(1);
    EXPECT_EQ(CachedCount(), before);
    // Nothing has left the cache, and the mode, the chosen id and the tile's mark all survive, so
    // the player can try again without choosing anew.
    EXPECT_TRUE(Panel().MultiSelectionMode);
    EXPECT_EQ(Panel().SelectedCreatureIds, std::vector{tiles[0]->GetId()});
    EXPECT_TRUE(tiles[0]->IsSelected());

    Tap(Shown("ModePanel"));
    EXPECT_FALSE(Panel().MultiSelectionMode || tiles[0]->IsSelected());
}

TEST_F(Storage, ABlankCellAnswersNoPressNotEvenAHeldOne) {
    CreatureTileController& tile = *Tiles().at(0);
    int held = 0;
    // The tile's own handler is replaced by a counter, so a press that got through would show up
    // in held.
    tile.Listener->onSelected = [&] { ++held; };
    tile.SetNull();
    Hold(tile.Object());
    EXPECT_EQ(held, 0);
    EXPECT_FALSE(Panel().MultiSelectionMode);
    EXPECT_TRUE(tile.IsEmpty() && !tile.Listener->IsInteractable());
}

TEST_F(Storage, AChooserShowsOnlyTheCreaturesAndTheRemasterNamesItselfAboveThem) {
    // Both references are kept while the storage is hidden and reopened, so these objects must
    // outlive a hide.
    TabTitle& eggs = *context.Storage().GetEggPanel()->tabTitle;
    HealSelectionTitle& strip = *Panel()._healSelectionTitle;
    EXPECT_TRUE(eggs.Object().IsActive());
    EXPECT_FALSE(strip.Object().IsActive());

    // The storage is hidden first, so that it is opened again as a chooser and not left in its
    // ordinary mode.
    context.Storage().Hide();
    RemasterPanel::ChooseCreature(nullptr);
    RunSeconds(1);
    EXPECT_FALSE(eggs.Object().IsActive());
    EXPECT_TRUE(strip.Object().IsActive());
    EXPECT_EQ(strip.title->GetText(), "Choose a creature to remaster");
    EXPECT_FALSE(strip.quantityObj->IsActive());
    EXPECT_FALSE(Tiles().empty());

    context.Storage().Hide();
    OpenStorage();
    // An ordinary opening must undo what the chooser changed: the egg tab returns and the strip
    // goes.
    EXPECT_TRUE(eggs.Object().IsActive());
    EXPECT_FALSE(strip.Object().IsActive());
}

TEST_F(Storage, TheCounterCountsEveryCreatureAndTheSortOrderIsKeptForTheTag) {
    const std::string counter = Panel().tabTitle->counter->GetText();
    // Only the count and the slash are checked; the limit after them is left open.
    EXPECT_THAT(counter, AllOf(HasSubstr(fmt::format("{} / ", CachedCount()))));
    Panel().SortBy(SortType::NAME);
    context.Storage().Hide();
    OpenStorage();
    EXPECT_EQ(Panel().CurrentSort(), SortType::NAME);
    const std::vector<CreatureTileController*> tiles = Tiles();
    // Neighbours may have equal names, so the comparison allows 0 as well as less.
    for (size_t i = 1; i < tiles.size(); ++i)
        EXPECT_LE(CreatureSorting::CompareNames(tiles[i - 1]->UserCreature()->GetDisplayName(),
                                                tiles[i]->UserCreature()->GetDisplayName()),
                  0);
}

TEST_F(Storage, ALongListKeepsTilesOnlyForTheRowsInView) {
    server.Command("give creatures 600");
    Panel().UpdateData();
    RunSeconds(1);
    // Counts the tile controllers that exist under the storage, including any that are empty.
    const auto live = [&] { return context.Storage().Object().FindAllInChildren<CreatureTileController>().size(); };
    const size_t atTop = live();
    EXPECT_LT(atTop, 30u);
    auto& view = *Panel().grid->Object().FindInParents<ScrollView>();
    std::set<size_t> counts;
    for (int page = 1; page <= 8; ++page) {
        // The extra 37 per page moves each stop off a round distance, the first being 3037, so
        // rows are cut at varying heights.
        view.content->SetAnchoredPosition({0, 3000.f * float(page) + 37 * float(page)});
        RunFrames(2);
        counts.insert(live());
    }
    // Away from the top a row can show in part at either end: one row more, and never more than that.
    EXPECT_EQ(counts, std::set{atTop + 3});
    EXPECT_THAT(Tiles(), Each(testing::Truly([](CreatureTileController* tile) { return !tile->IsEmpty(); })));
}

} // namespace
} // namespace KorvelithGo
