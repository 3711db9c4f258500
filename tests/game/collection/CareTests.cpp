/*
 * Checks the care of creatures in two layers: plain rules fed with hand-built messages, then whole
 * dialogs driven against a sandbox server. The scene tests share a fixture that signs in and keeps
 * the creature list of the storage. They prepare the server with commands, act through taps or
 * direct calls, and run the scene for some seconds so that replies and animations arrive before
 * the results are read. Server, client cache and the creature objects held by a test are separate
 * states, so a test that needs a server change on the client refreshes the cache and waits.
 */
#include "engine/ui/Text.h"
#include "game/collection/bestiary/CreadexController.h"
#include "game/collection/bestiary/CreadexDetailsController.h"
#include "game/collection/bestiary/CreadexSlotController.h"
#include "game/collection/details/CreatureDetailsScreen.h"
#include "game/collection/favourites/FavoriteGroupSelector.h"
#include "game/collection/heal/BaseUseBottlePanel.h"
#include "game/collection/heal/CreaturesHealMain.h"
#include "game/collection/items/ItemUse.h"
#include "game/collection/powerup/EvolveStage.h"
#include "game/collection/powerup/PowerUpRules.h"
#include "game/collection/remaster/RemasterPanel.h"
#include "game/collection/resistance/ResistDetailsController.h"
#include "game/collection/resistance/ResistDetailsWrapper.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBagItem.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FCreadexChain.h"
#include "protocol/messages/FCreadexEntry.h"
#include "protocol/messages/FResistModifyDetails.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/widgets/LongPress.h"
#include "tests/game/collection/CollectionTest.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// ---- Rules with no scene -------------------------------------------------------------------------------------------

struct Refusal {
    // Names the row in a failure message. An empty expected value at the end of the row means that
    // the power-up is allowed.
    const char* what;
    bool dead;
    int level;
    int candies, dust;
    bool defender;
    std::optional<std::string_view> expected;
};

// Several rows break two rules at once to fix their order. The dead defender is reported as dead,
// level 40 passes both caps but gets the absolute one's notice, and the poor defender hears of
// resources first. Being a defender therefore counts last. Costs are met by equality: 3 candies
// and 100 dust suffice, while 2 or 99 do not.
TEST(PowerUpRules, EachBlockedCreatureGetsTheNoticeOfTheFirstRuleThatStopsIt) {
    // Costs are 3 candies and 100 dust; the absolute cap is 40 and the player's 30.
    const Refusal cases[] = {
        {"able", false, 10, 3, 100, false, std::nullopt},
        {"dead arena defender", true, 10, 3, 100, true, "key.error.creatureIsDead"},
        {"at both caps", false, 40, 3, 100, false, "key.error.creatureHasMaxLevel"},
        {"at the player's cap", false, 30, 3, 100, false, "key.error.creatureHasMaxLevelForUser"},
        {"candies but too little dust", false, 10, 3, 99, false, "key.error.notEnoughResourcesForEnhance"},
        {"dust but too few candies", false, 10, 2, 100, false, "key.error.notEnoughResourcesForEnhance"},
        {"poor arena defender", false, 10, 0, 0, true, "key.error.notEnoughResourcesForEnhance"},
        {"arena defender", false, 10, 3, 100, true, "key.error.creatureIsArenaDefender"},
    };
    for (const Refusal& each : cases) {
        auto creature = New<FUserCreature>();
        // The candies are looked up under this type, so it has to match the key filled in the
        // player's map below.
        creature->candyType = CreatureType::MONSTER_WATER_1;
        creature->totalHp = 50;
        creature->hp = each.dead ? 0 : 50;
        creature->level = each.level;
        creature->improveCandiesCost = 3;
        creature->improveDustCost = 100;
        creature->isArenaDefender = each.defender;
        auto player = New<FAvaUpdate>();
        player->candies[CreatureType::MONSTER_WATER_1] = each.candies;
        player->dust = each.dust;
        EXPECT_EQ(PowerUpRules::PowerUpRefusal(*creature, *player, 40, 30), each.expected) << each.what;
    }
}

// A level's cap is the level times the factor, cut to a whole number, and it must be strictly
// above the creature's level. For 10 at 1.5, level 7 gives 10 and fails, and level 8 gives 12 and
// is the answer. A factor of zero or less never raises the cap, so there is no answer. For 1e-30
// the level would be about 3e31, far beyond an int, so the result has to be bounded before it
// becomes one.
TEST(PowerUpRules, TheLevelNamedForTheNextPowerUpIsTheFirstWhoseCapIsAboveTheCreature) {
    const struct {
        int creatureLevel;
        float perPlayerLevel;
        std::optional<int> expected;
    } cases[] = {
        {24, 2, 13}, // the cap of 24 at level 12 holds it; 26 at 13 does not
        {25, 2, 13},
        {1, 2, 1},     // below the first level's cap already
        {10, 1.5f, 8}, // level 7's cap of 10.5 truncates to 10, which still holds it
        {0, 0, std::nullopt},
        {30, -1, std::nullopt},
        {30, 1e-30f, std::nullopt}, // no level that a player reaches
    };
    for (const auto& each : cases)
        EXPECT_EQ(PowerUpRules::PlayerLevelToPowerUp(each.creatureLevel, each.perPlayerLevel), each.expected)
            << each.creatureLevel << " at " << each.perPlayerLevel;
}

// The map of evolutions has to keep the order of insertion. Sorted by key, MONSTER_WATER_2 at 12
// would come first and 50 candies would be enough, but the price taken is the 100 of the first one
// inserted.
TEST(PowerUpRules, AnEvolutionIsPricedByTheFirstOfTheServersEvolutions) {
    auto creature = New<FUserCreature>();
    creature->candyType = CreatureType::MONSTER_WATER_1;
    creature->totalHp = creature->hp = 50;
    creature->possibleEvolutions[CreatureType::MONSTER_WATER_3] = 100; // first on the wire, though later by name
    creature->possibleEvolutions[CreatureType::MONSTER_WATER_2] = 12;
    auto player = New<FAvaUpdate>();
    player->candies[CreatureType::MONSTER_WATER_1] = 50;
    EXPECT_EQ(PowerUpRules::EvolveRefusal(*creature, *player), "key.error.notEnoughResourcesForEnhance");
    // Exactly the price is enough.
    player->candies[CreatureType::MONSTER_WATER_1] = 100;
    EXPECT_EQ(PowerUpRules::EvolveRefusal(*creature, *player), std::nullopt);
    // The candies still suffice here, so what remains is the order of the other two rules: death
    // is reported ahead of arena duty.
    creature->hp = 0;
    creature->isArenaDefender = true;
    EXPECT_EQ(PowerUpRules::EvolveRefusal(*creature, *player), "key.error.creatureIsDead");
}

TEST(FavoriteGroups, TheStackStandsAsTheTableSays) {
    // Open: green highest, grey lowest; closed: the chosen chip in place and the others folded away above.
    EXPECT_EQ(FavoriteGroups::ChipY(1, 0, true), 90);
    // Open chips stand 131 apart: 90, -41, -172, -303. Group 0 takes the lowest place although its
    // number is the smallest.
    EXPECT_EQ(FavoriteGroups::ChipY(2, 0, true), -41);
    EXPECT_EQ(FavoriteGroups::ChipY(3, 0, true), -172);
    EXPECT_EQ(FavoriteGroups::ChipY(0, 0, true), -303);
    // Closed, the three chips not chosen share one position, 328, and so lie on top of each other.
    for (int chip = 0; chip < 4; ++chip)
        EXPECT_EQ(FavoriteGroups::ChipY(chip, 0, false), chip == 0 ? 56 : 328);
}

// Tiers below and above the table both fall back, so the index needs checking at both ends. The
// fallback keeps the caught state: an uncaught creature of tier 9 gets the uncaught colour of tier
// 0.
TEST(CreadexSlot, ATierThatTheTablesLackTakesTierZerosColours) {
    EXPECT_EQ(CreadexSlotController::TierColor(2, true), Color::Hex(0xDFE9F6));
    EXPECT_EQ(CreadexSlotController::TierColor(2, false), Color::Hex(0x95B7E2));
    for (const int tier : {-1, 5, 9})
        for (const bool caught : {true, false})
            EXPECT_EQ(CreadexSlotController::TierColor(tier, caught), CreadexSlotController::TierColor(0, caught));
}

// The flash starts at full strength at the very moment of the change, with no rise before it,
// still shows half a second later and has gone after two seconds.
TEST(EvolveTimeline, TheFlashCoversTheChangeAndIsGoneAfterIt) {
    using namespace EvolveTimeline;
    EXPECT_EQ(FlashAlpha(changeAt - 1), 0);
    EXPECT_FLOAT_EQ(FlashAlpha(changeAt), 1);
    EXPECT_GT(FlashAlpha(changeAt + 0.5), 0);
    EXPECT_EQ(FlashAlpha(changeAt + 2), 0);
    // The throb lives between gathering and change. It has to be back at 0 at changeAt, when the
    // flash is at its full strength.
    EXPECT_EQ(Throb(gatherAt - 0.1), 0);
    EXPECT_EQ(Throb(changeAt), 0);
}

// A creature at 22 % has nothing to gain from an offer whose top is 22 %, while a top of 30 %
// leaves room.
TEST(ResistWrapper, ACreatureAtTheOffersTopCannotChangeAndChosenOnesAreNotOfferedAgain) {
    ResistDetailsWrapper wrapper;
    wrapper.creature = New<FUserCreature>();
    wrapper.creature->id = "c-1";
    wrapper.creature->resistFor = ElementType::WATER;
    wrapper.creature->tier = 2;
    wrapper.creature->resist = 0.225f; // 22 % by halves to even
    wrapper.modifyDetails = New<FResistModifyDetails>();
    wrapper.modifyDetails->resultResistMax = 0.22f;
    EXPECT_FALSE(wrapper.CanModifyResist());
    wrapper.modifyDetails->resultResistMax = 0.3f;
    EXPECT_TRUE(wrapper.CanModifyResist());

    auto candidate = New<FUserCreature>();
    candidate->id = "c-2";
    candidate->elementType = ElementType::WATER;
    candidate->tier = 2;
    // The candidate qualifies because its element is the one the resistance is for, its tier
    // equals the creature's and its id is in no slot.
    EXPECT_TRUE(wrapper.CanBeSacrificed(*candidate));
    // The middle slot is filled while the first stays empty, so the search for chosen ids must
    // look past an empty slot.
    wrapper.sacrificeCreatureIds[1] = "c-2";
    EXPECT_FALSE(wrapper.CanBeSacrificed(*candidate));
    EXPECT_FALSE(wrapper.CanBeSacrificed(*wrapper.creature));
    // A new id takes the rule about chosen creatures out of play, so tier 1 against tier 2 is the
    // only reason left to refuse.
    candidate->id = "c-3";
    candidate->tier = 1;
    EXPECT_FALSE(wrapper.CanBeSacrificed(*candidate));
    // One filled slot of three is not enough; every slot needs an id.
    EXPECT_FALSE(wrapper.AllSacrificeCreaturesSelected());
    wrapper.sacrificeCreatureIds = {"a", "b", "c"};
    EXPECT_TRUE(wrapper.AllSacrificeCreaturesSelected());
}

// ---- On the first scene, against the sandbox -----------------------------------------------------------------------

class Care : public CollectionTest {
protected:
    // The storage is opened just to obtain the creature list and is then hidden again, so each
    // test starts without it on screen. The list is a snapshot: creatures given or removed later
    // do not show up in it, and tests that need the current state ask the cache.
    Care() {
        SignIn();
        OpenStorage();
        list = *context.Storage().GetCreaturePanel().GetCreatureList();
        context.Storage().HideSilent();
    }

    // Searches from every root of the scene and keeps only open panels, so a closed chooser that
    // still exists as an object is not counted.
    std::vector<BaseUseBottlePanel*> Choosers() {
        std::vector<BaseUseBottlePanel*> open;
        for (GameObject* root : scene.Roots())
            for (BaseUseBottlePanel* chooser : root->FindAllInChildren<BaseUseBottlePanel>())
                if (chooser->IsOpen()) open.push_back(chooser);
        return open;
    }

    std::vector<Ptr<FUserCreature>> list;
};

TEST_F(Care, AChooserClosedBeforeTheBagsFreshCopyStaysClosedAndAnOpenOneTakesTheNewCounts) {
    GameObject& container = *context.Storage().Object().Parent();
    const Ptr<FUserCreature> creature = list.at(0);
    // Only the local creature is wounded here; this test sends no potion, so the server need not
    // agree.
    creature->hp = creature->totalHp / 2;
    int closed = 0;
    Cache::Bag().Update();
    RunSeconds(1);

    // The cached bag differs from the server's, so a fresh copy follows the first.
    const Ptr<FBagUpdate> cached = Cache::Bag().GetCachedValue();
    ASSERT_TRUE(cached);
    // Copying the bag copies its item pointers, not the items. The potion is therefore copied as
    // well before its count is set to 99; otherwise the cached original would change along with
    // the stale bag.
    auto stale = New<FBagUpdate>(*cached);
    for (Ptr<FBagItem>& item : stale->items)
        if (item->type == ItemType::POTION_HEAL_1) item = New<FBagItem>(*item), item->count = 99;
    Cache::Bag().UpdateCachedValue(stale);
    // The chooser opens from the cached bag after one second and is closed while the server's
    // answer is still held back. The five seconds that follow take the scene past that answer,
    // which must neither reopen the chooser nor call the closing callback a second time.
    server.Command("delay ItemService.getUserItems 3");
    UsePotionPanel::ShowUsePotionDialog(creature, container, [&] { ++closed; }, nullptr);
    RunSeconds(1);
    ASSERT_EQ(Choosers().size(), 1u);
    Choosers()[0]->Close();
    RunSeconds(5);
    EXPECT_THAT(Choosers(), IsEmpty());
    EXPECT_EQ(closed, 1);

    // The server's answer has replaced the stale bag in the cache by now, so it is put back to
    // give the open chooser something to correct.
    Cache::Bag().UpdateCachedValue(stale);
    UsePotionPanel::ShowUsePotionDialog(creature, container, [&] { ++closed; }, nullptr);
    RunSeconds(3);
    ASSERT_EQ(Choosers().size(), 1u);
    GameObject* first = Choosers()[0]->Object().Find("count", Search::IncludeInactive);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Get<Text>().GetText(), "×10"); // the server's count, not the stale 99

    // A second tap while it is open opens no second one.
    UsePotionPanel::ShowUsePotionDialog(creature, container, [&] { ++closed; }, nullptr);
    RunSeconds(1);
    EXPECT_EQ(Choosers().size(), 1u);
}

TEST_F(Care, AHealToFullKeepsTheChooserAndARefusedUseLeavesThePotionOutOfTheBag) {
    GameObject& container = *context.Storage().Object().Parent();
    const Ptr<FUserCreature> creature = list.at(0);
    // The creature is wounded on both sides: by command on the server, so that it accepts the
    // heal, and by hand in the object the chooser was given.
    server.Command(fmt::format("wound {} 0.2", EnumName(creature->name)));
    creature->hp = creature->totalHp * 0.2f;
    UsePotionPanel::ShowUsePotionDialog(creature, container, nullptr, nullptr);
    RunSeconds(1);
    ASSERT_EQ(Choosers().size(), 1u);
    const auto slots = Choosers()[0]->PotionsList->FindAllInChildren<Button>();
    ASSERT_EQ(slots.size(), 4u); // the four heal potions, and no revival
    Tap(slots[3]->Object());
    RunSeconds(2);
    // The new hit points must reach the very object passed to the chooser, not only the cached
    // copy.
    EXPECT_FLOAT_EQ(creature->hp, creature->totalHp);
    ASSERT_EQ(Choosers().size(), 1u);

    // The sandbox refuses a heal of a healthy creature; the device only would have refused it first.
    const int before = Cache::Bag().GetCachedItem(ItemType::POTION_HEAL_1)->count;
    // Now only the device believes in the wound, so its own check lets the potion through and the
    // refusal comes from the server.
    creature->hp = creature->totalHp / 2;
    // The buttons are looked up again, so the test does not depend on those of the first use
    // having survived it.
    Tap(Choosers()[0]->PotionsList->FindAllInChildren<Button>()[0]->Object());
    RunSeconds(2);
    // The potion leaves the cached bag although the server refused it. The check of the log after
    // it shows that such a refusal is not recorded as a fault.
    EXPECT_EQ(Cache::Bag().GetCachedItem(ItemType::POTION_HEAL_1)->count, before - 1);
    EXPECT_EQ(log.TakeFaults().size(), 0u);
}

// The order in time is the point: confirm, close, reopen for another creature, and only then the
// reply. The reply belongs to the first showing and must update the caches and call that showing's
// callback without touching the second.
TEST_F(Care, AResistanceChangeClosedEarlyStillReachesTheCachesAndEndsItsEffects) {
    const auto whiffet = std::ranges::find(list, CreatureType::MONSTER_WIND_1, &FUserCreature::name);
    ASSERT_NE(whiffet, list.end());
    const Ptr<FUserCreature> master = *whiffet; // of the first tier, as the sacrifices
    server.Command("resist MONSTER_WIND_1 WATER 10");
    for (int i = 0; i < 3; ++i)
        server.Command("give creature MONSTER_WATER_4 3");
    // The gifts exist only on the server until the cache is refreshed, and the ids needed for the
    // sacrifice come from there.
    Cache::UserCreatures().UpdateNoCache(nullptr);
    RunSeconds(2);
    std::vector<std::string> sacrifices;
    for (const Ptr<FUserCreature>& creature : Cache::UserCreatures().GetCachedValue()->userCreatures)
        if (creature->name == CreatureType::MONSTER_WATER_4) sacrifices.push_back(creature->id);
    ASSERT_EQ(sacrifices.size(), 3u);
    // Taken again by id, because the entry in the fixture's list dates from before the commands.
    const Ptr<FUserCreature> fresh = Cache::UserCreatures().GetCachedCreature(master->id);

    Ptr<FUserCreature> modified;
    ResistDetailsController& dialog = context.ResistDetailsPanel();
    auto offer = New<FResistModifyDetails>();
    offer->resultResistMin = 0.13f;
    offer->resultResistMax = 0.22f;
    offer->tier = 1;
    dialog.ShowWithDetails(fresh, offer, [&](Ptr<FUserCreature> creature) { modified = creature; });
    RunSeconds(1);
    // The slots are written directly instead of through the selection, so the button has to be
    // updated by hand afterwards.
    for (size_t i = 0; i < 3; ++i)
        dialog.Wrapper()->sacrificeCreatureIds[i] = sacrifices[i];
    dialog.UpdateModifyButton(true);
    server.Command("delay modifyResist 4");
    dialog.OnResistModify();
    RunSeconds(1);
    Tap(*scene.Find("Yes"));
    // The effect starts with the confirmation and does not wait for the reply, which is still held
    // back.
    EXPECT_TRUE(dialog.HasEffect());
    dialog.Close();
    RunSeconds(2);
    // About two seconds have passed since the confirmation and the reply takes four, so the
    // dialog's closing alone must have ended the effect.
    EXPECT_FALSE(dialog.Object().IsActive());
    EXPECT_FALSE(dialog.HasEffect());
    // Reopened for another creature before the reply, the dialog keeps that creature's display.
    const Ptr<FUserCreature> other = list.at(0) == master ? list.at(1) : list.at(0);
    // This showing has no callback of its own, so a value in modified can only come from the first
    // one.
    dialog.ShowWithDetails(other, offer, nullptr);
    RunSeconds(8);

    EXPECT_EQ(dialog.Wrapper()->creature->id, other->id);
    ASSERT_TRUE(modified);
    EXPECT_GT(modified->resist, 0.1f);
    // The cache must have dropped all three sacrifices and hold the same resistance that the
    // callback delivered.
    for (const std::string& id : sacrifices)
        EXPECT_FALSE(Cache::UserCreatures().GetCachedCreature(id)) << id;
    EXPECT_EQ(Cache::UserCreatures().GetCachedCreature(master->id)->resist, modified->resist);
}

TEST_F(Care, AChipPressedWhileTheStackMovesIsIgnoredAndAChosenGroupReachesTheServer) {
    auto& screen = context.ShowScreen<CreatureDetailsScreen>(Screen(ClientScreen::CREATURE_DETAILS));
    const Ptr<FUserCreature> creature = list.at(0);
    screen.OnServerUpdate(creature, nullptr, true);
    RunSeconds(1);
    FavoriteGroupSelector& selector = *screen.detailsPanel->favoriteSelector;
    // Pressing the chip of the current group opens the stack. IsOpened has three answers: true,
    // false, and empty while the chips move. An empty optional equals neither true nor false, so a
    // moving stack cannot pass for a closed one.
    selector.OnButtonClick(creature->group);
    EXPECT_EQ(selector.IsOpened(), std::nullopt);
    selector.OnButtonClick(3); // mid-way: nothing
    RunSeconds(0.5);
    // Had the press on chip 3 counted, the group would have changed; instead the stack finishes
    // opening and the group is still 0.
    EXPECT_EQ(selector.IsOpened(), true);
    EXPECT_EQ(creature->group, 0);

    selector.OnButtonClick(2);
    RunSeconds(2);
    EXPECT_EQ(selector.IsOpened(), false);
    // The local creature shows the new group at once, which proves nothing about the server. The
    // refresh that follows fetches the server's copy for that.
    EXPECT_EQ(creature->group, 2);
    Cache::UserCreatures().UpdateNoCache(nullptr);
    RunSeconds(1);
    EXPECT_EQ(Cache::UserCreatures().GetCachedCreature(creature->id)->group, 2); // as the server has it now
    // Membership of group 2 also keeps the creature from being given away.
    EXPECT_FALSE(creature->CanBeGivenAway());
}

TEST_F(Care, ARemasterAtAHeldLibraryDrawsANewSkillAndOnlyThenTellsTheLibraryOnClosing) {
    // The callback keeps a reference to the counter, which must therefore live in the test and not
    // in this lambda. Both calls pick the first tile, so the skill names compared later belong to
    // the same creature.
    const auto open = [this](int& closed) -> RemasterPanel& {
        RemasterPanel::ChooseCreature([&closed] { ++closed; });
        RunSeconds(1);
        Tap(Tiles().at(0)->Object());
        RunSeconds(1);
        RemasterPanel* panel = context.Storage().Object().FindInChildren<RemasterPanel>();
        EXPECT_TRUE(panel);
        return *panel;
    };
    int closed = 0;
    RemasterPanel& refused = open(closed);
    EXPECT_FALSE(refused.changeSpecializationObjects.at(0)->IsActiveSelf()); // without the artifact
    EXPECT_TRUE(refused.specLabel->Object().IsActive());                     // the specialization itself is still shown
    const std::string before = refused.mainSkillName->GetText();
    refused.SelectMainSkill();
    RunSeconds(1);
    Tap(*scene.Find("Yes"));
    RunSeconds(2); // no library held: refused
    // After the refusal the button stays visible but can no longer be pressed, unlike after a
    // success, where it disappears.
    EXPECT_TRUE(refused.selectMainBtn->Object().IsActiveSelf());
    EXPECT_FALSE(refused.selectMainBtn->IsInteractable());
    refused.Close();
    RunSeconds(2);
    // Closing without a completed remaster must not report to the library.
    EXPECT_EQ(closed, 0);

    server.Command("hold-library");
    RemasterPanel& panel = open(closed);
    panel.SelectMainSkill();
    RunSeconds(1);
    Tap(*scene.Find("Yes"));
    RunSeconds(2);
    // Success swaps the buttons: the confirming one takes the place of the closing one, so the
    // result has to be acknowledged.
    EXPECT_TRUE(panel.IsDone());
    EXPECT_NE(panel.mainSkillName->GetText(), before);
    EXPECT_FALSE(panel.selectMainBtn->Object().IsActiveSelf());
    EXPECT_TRUE(panel.confirmButton->IsActiveSelf());
    EXPECT_FALSE(panel.closeButton->IsActiveSelf());
    panel.Close();
    RunSeconds(2);
    // The panel was opened twice with the same counter, so 1 means that only the completed
    // remaster was reported.
    EXPECT_EQ(closed, 1);
}

TEST_F(Care, TheBagsHealChooserListsOnlyDamagedCreaturesAndSaysWhyWhenThereAreNone) {
    CreaturesHealMain& chooser = context.CreaturesHeal();
    const auto damaged = [](const FUserCreature& creature) { return creature.IsDamaged(); };
    // Nobody has been wounded yet, so the filter leaves nothing, and the last key supplies the
    // text for the empty list.
    chooser.Show(damaged, nullptr, "use_item", "key.noCreatues.heal");
    chooser.GetCreatureList().SetupHealTitle(ItemType::POTION_HEAL_2, 5);
    RunSeconds(1);
    EXPECT_TRUE(chooser.GetCreatureList().FilteredAndSorted().empty());
    EXPECT_EQ(chooser.GetCreatureList().emptyText->GetText(), "All your creatures are in good health.");
    EXPECT_TRUE(chooser.GetCreatureList().emptyState->IsActiveSelf());
    EXPECT_EQ(scene.Find("Quantity")->Get<Text>().GetText(), "5");
    EXPECT_EQ(scene.Find("Purpose")->Get<Text>().GetText(), "Heal");
    // The search has to include inactive objects, as the hint is hidden while the list is empty.
    // The reference is read again after the chooser was hidden and shown, so the page must keep
    // this object.
    const GameObject& hint = *scene.Find("Hint", Search::IncludeInactive);
    EXPECT_EQ(hint.Get<Text>().GetText(), "Choose a creature to heal");
    EXPECT_FALSE(hint.IsActiveSelf()) << "nobody to choose: only the reason shows";
    chooser.GetCreatureList().SetupHealTitle(ItemType::POTION_RESURRECTION_1, 2);
    EXPECT_EQ(scene.Find("Purpose")->Get<Text>().GetText(), "Revive") << "the page says what the potion does";
    EXPECT_EQ(hint.Get<Text>().GetText(), "Choose a creature to revive");
    chooser.Hide();
    RunSeconds(1);

    server.Command(fmt::format("wound {} 0.5", EnumName(list.at(0)->name)));
    // The wound is made on the server, and the filter sees it only after the cache is refreshed.
    Cache::UserCreatures().UpdateNoCache(nullptr);
    RunSeconds(1);
    chooser.Show(damaged, nullptr, "use_item", "key.noCreatues.heal");
    RunSeconds(1);
    const auto shown = chooser.GetCreatureList().FilteredAndSorted();
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(shown.empty());
    for (const Ptr<FUserCreature>& creature : shown)
        EXPECT_EQ(creature->name, list.at(0)->name);
    EXPECT_FALSE(chooser.GetCreatureList().emptyState->IsActiveSelf());
    EXPECT_TRUE(hint.IsActiveSelf());
}

// Two different species are needed, since both the wound command and the search for a tile go by
// species and could not tell two of a kind apart.
TEST_F(Care, ABagPotionStackIsSpentOneDamagedCreatureAtATimeAndThenRefused) {
    const CreatureType first = list.at(0)->name;
    const auto other = std::ranges::find_if(list, [&](const Ptr<FUserCreature>& c) { return c->name != first; });
    ASSERT_NE(other, list.end());
    server.Command(fmt::format("wound {} 0.5", EnumName(first)));
    server.Command(fmt::format("wound {} 0.5", EnumName((*other)->name)));
    Cache::UserCreatures().UpdateNoCache(nullptr);
    RunSeconds(1);

    ItemUse::UseItem(ItemType::POTION_HEAL_4, 2);
    RunSeconds(1);
    const auto tileOf = [&](CreatureType species) -> CreatureTileController& {
        // The test for an empty tile comes before its creature is read. A missing tile ends the
        // test with an exception, as a reference cannot stand for nothing.
        for (CreatureTileController* tile :
             context.CreaturesHeal().Object().FindAllInChildren<CreatureTileController>())
            if (tile->Object().IsActive() && !tile->IsEmpty() && tile->UserCreature()->name == species) return *tile;
        throw std::runtime_error("no tile");
    };
    // Counts over the server's whole record of calls, so the expected numbers add up: 1 after the
    // first heal, still 1 after the refused tap, then 2.
    const auto potions = [&] {
        int sent = 0;
        for (const sandbox::CallRecord& call : server.Calls())
            sent += call.name == "UserCreatureService.usePotion";
        return sent;
    };
    CreatureTileController& a = tileOf(first);
    CreatureTileController& b = tileOf((*other)->name);
    a.Listener->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(potions(), 1);
    EXPECT_FALSE(a.UserCreature()->IsDamaged()) << "the cache holds the new hit points";
    a.Listener->onClick.Invoke(); // healed to full: outside the filter now
    RunSeconds(1);
    EXPECT_EQ(potions(), 1);
    b.Listener->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(potions(), 2);

    // Removes any notice left from the earlier taps, so the one found at the end was raised by the
    // last tap.
    FadeNotification::CloseInstance();
    server.Command(fmt::format("wound {} 0.5", EnumName(first)));
    a.Listener->onClick.Invoke(); // the stack of two is spent
    RunSeconds(1);
    EXPECT_EQ(potions(), 2);
    EXPECT_TRUE(FadeNotification::IsShown());
}

TEST_F(Care, TheBestiaryAsAChooserLocksWhatTheFilterRefusesAndHandsBackTheSpeciesTapped) {
    std::vector<CreatureType> chosen;
    CreadexController& bestiary = CreadexController::Panel();
    bestiary.Show([](const FCreadexEntry& entry) { return entry.element == ElementType::FIRE; },
                  [&](CreatureType type) { chosen.push_back(type); });
    RunSeconds(2);
    std::vector<CreadexSlotController*> slots = bestiary.gridPanel->FindAllInChildren<CreadexSlotController>();
    ASSERT_FALSE(slots.empty());
    // The two slots are opposites: the water species is seen but fails the filter, the fire
    // species passes it but was never seen. Only the filter can explain which one is handed back.
    const auto water = std::ranges::find_if(
        slots, [](auto* slot) { return slot->Entry()->seen && slot->Entry()->element == ElementType::WATER; });
    const auto fire = std::ranges::find_if(
        slots, [](auto* slot) { return slot->Entry()->element == ElementType::FIRE && !slot->Entry()->seen; });
    ASSERT_NE(water, slots.end());
    ASSERT_NE(fire, slots.end());
    EXPECT_TRUE((*water)->IsLocked());
    (*water)->OnItemClick(); // seen, but locked
    (*fire)->OnItemClick();  // never seen, but a chooser takes it
    EXPECT_THAT(chosen, ElementsAre((*fire)->Entry()->name));

    // Browsed, a never-seen species opens nothing.
    bestiary.Hide();
    RunSeconds(1);
    // Shown without arguments, the panel must forget the filter and the callback of the earlier
    // use. Nothing is locked then, and the list of chosen species stays at one.
    bestiary.Show();
    RunSeconds(2);
    slots = bestiary.gridPanel->FindAllInChildren<CreadexSlotController>();
    const auto unseen = std::ranges::find_if(slots, [](auto* slot) { return !slot->Entry()->seen; });
    ASSERT_NE(unseen, slots.end());
    EXPECT_FALSE((*unseen)->IsLocked());
    // An unseen species shows its number in place of its picture.
    EXPECT_TRUE((*unseen)->indexText->Object().IsActiveSelf());
    EXPECT_FALSE((*unseen)->creatureImage->Object().IsActiveSelf());
    (*unseen)->OnItemClick();
    RunSeconds(2);
    EXPECT_FALSE(context.FindScreen(Screen(ClientScreen::CREADEX)));
    EXPECT_THAT(chosen, testing::SizeIs(1));
}

TEST_F(Care, AChainMemberThatTheBestiaryLacksOrThatWasNeverSeenIgnoresTaps) {
    Ptr<FCreadex> bestiary;
    Cache::Creadex().Update([&](Ptr<FCreadex> got) { bestiary = got; });
    RunSeconds(1);
    ASSERT_TRUE(bestiary);
    // The bestiary and its first entry are copied before the chain is replaced and an entry
    // erased, so the cached bestiary keeps its contents.
    auto creadex = New<FCreadex>(*bestiary);
    auto entry = New<FCreadexEntry>(*creadex->entries.at(0));
    // Starts an empty chain, dropping whatever the copied entry had, so the page shows exactly the
    // four members added below.
    entry->chain.emplace();
    const auto link = [](CreatureType type, bool seen) {
        auto member = New<FCreadexChain>();
        member->creature = type;
        member->seen = seen;
        member->tier = 1;
        return member;
    };
    entry->chain->push_back(link(entry->name, true));
    entry->chain->push_back(link(CreatureType::MONSTER_WATER_2, true));  // seen, and in the bestiary
    entry->chain->push_back(link(CreatureType::MONSTER_WATER_3, false)); // never seen
    entry->chain->push_back(link(CreatureType::MONSTER_FIRE_9, true));   // seen, but missing from it
    // Guarantees that the last member is missing, whatever the server's bestiary holds.
    std::erase_if(creadex->entries, [](const auto& each) { return each->name == CreatureType::MONSTER_FIRE_9; });

    auto& page = context.ShowScreen<CreadexDetailsController>(Screen(ClientScreen::CREADEX));
    page.Prepare(entry, 1, creadex, nullptr);
    RunSeconds(1);
    const std::vector<CreadexEvolveChain*> cells = page.ChainCells();
    ASSERT_EQ(cells.size(), 4u);
    // A cell that ignores taps has an empty handler. Only the second member qualifies: it is not
    // the entry itself, has been seen and can be found in the bestiary.
    EXPECT_FALSE(cells[0]->onClick); // the entry itself
    EXPECT_TRUE(cells[1]->onClick);
    EXPECT_FALSE(cells[2]->onClick);
    EXPECT_EQ(cells[2]->label->GetText(), "???");
    EXPECT_FALSE(cells[3]->onClick);
    // The arrow leads on to the next cell, so the last one has none, while the unseen member
    // before it keeps its own.
    EXPECT_FALSE(cells[3]->arrow->IsActiveSelf());
    EXPECT_TRUE(cells[2]->arrow->IsActiveSelf());
}

} // namespace
} // namespace KorvelithGo
