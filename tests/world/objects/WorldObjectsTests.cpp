// The map's objects in a scene: the stop's looks, the loot bubbles, the chest panel and the wild creatures.
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/loot/LootViews.h"
#include "game/world/ChestController.h"
#include "game/world/ChestPanel.h"
#include "game/world/CreatureController.h"
#include "game/world/DropAnimComponent.h"
#include "game/world/StopAnimController.h"
#include "game/world/WorldObjectViews.h"
#include "game/world/WorldObjects.h"
#include "protocol/messages/FChest.h"
#include "protocol/messages/FCreatureUpdate.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FLootItemExp.h"
#include "protocol/messages/FOpenChestResult.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FWildCreature.h"
#include "protocol/messages/GeoCoords.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

using namespace testing;

// Fixture for the tests of this file. The views are registered and the loot feed is built before a
// test body runs, so a test can instantiate the chest panel at once and count what arrives in the
// feed.
class WorldObjects : public ShellTest {
protected:
    WorldObjects() {
        RegisterWorldObjectViews();
        BuildLootFeed(context);
    }

    // Quantities count up from 10, so no item is worth nothing: three items carry 10, 11 and 12.
    // The feed shows no row for a quantity of zero, and such an item would spoil the counts below.
    static Ptr<FLoot> Experience(int items) {
        auto loot = New<FLoot>();
        for (int i = 0; i < items; ++i) {
            auto exp = New<FLootItemExp>();
            exp->qty = 10 + i;
            loot->lootList.push_back(exp);
        }
        return loot;
    }

    /// The rows that reached the feed since the last call.
    size_t BubblesInFeed() {
        size_t rows = 0;
        for (GameObject& row : context.lootController->container->Children()) {
            // A destroyed row can still be among the children when the feed is counted again in
            // the same frame. Skipping doomed rows keeps a bubble from being counted twice.
            if (row.IsDoomed()) continue;
            ++rows;
            row.Destroy();
        }
        return rows;
    }
};

TEST_F(WorldObjects, BubblesPopForTheSlotsThereAreAndEachReachesTheFeedOnce) {
    auto& panel = Prefabs::ui.chestPanel.Instantiate(context.globalCanvas.Get()).Get<ChestPanel>();
    panel.SetActive(true);
    DropAnimComponent& drops = *panel.dropAnimation;
    // Three items more than there are slots. The surplus gets no bubble and no row of its own:
    // with 4 slots there would be 7 items, 4 bubbles, one row from the tap and 3 from the closing.
    drops.ShowResult(Experience(int(drops.DropItems.size()) + 3));
    const auto shown = [&] {
        return std::ranges::count_if(drops.DropItems,
                                     [](const engine::Ref<DropAnimItem>& slot) { return slot->IsActive(); });
    };
    EXPECT_EQ(shown(), 0) << "they pop after a second or two";
    RunSeconds(2.1);
    EXPECT_EQ(shown(), drops.DropItems.size());

    drops.DropItems[0]->OnPointerDown();
    // The second press on the same slot must add nothing, since its item was handed to the feed by
    // the first.
    drops.DropItems[0]->OnPointerDown();
    EXPECT_EQ(BubblesInFeed(), 1);
    RunSeconds(0.5);
    panel.SetActive(false);
    EXPECT_EQ(BubblesInFeed(), drops.DropItems.size() - 1) << "the rest, when the panel closes";
    // Showing the panel again must not replay the old result. The 3 s that follow outlast the 2.1
    // s in which the bubbles popped the first time.
    panel.SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(BubblesInFeed(), 0);
}

// Closing has to settle what the timer would have settled later: report to the exit callback once,
// hand over the level-up loot once, and leave no timer running.
TEST_F(WorldObjects, AChestPanelClosedEarlyHandsOutItsLevelUpLootOnceAndItsTimerEnds) {
    auto& panel = Prefabs::ui.chestPanel.Instantiate(context.globalCanvas.Get()).Get<ChestPanel>();
    GameObject& first = GameObject::Create("chest:1");
    first.Add<ChestData>().chest = New<FChest>();
    std::vector<bool> exits;
    panel.ShowChest(first, [&](bool picked) { exits.push_back(picked); });
    auto result = New<FOpenChestResult>();
    // The chest's own loot stays empty, so the one row expected in the feed can come from the
    // level-up loot alone.
    result->loot = New<FLoot>();
    result->levelUpLoot = New<FLoot>();
    auto coins = New<FLootItemCoins>();
    coins->qty = 5; // the feed shows no row for nothing
    result->levelUpLoot->lootList.push_back(coins);
    panel.OnOpened(result);

    // The argument says false, yet the callback gets true, because the result had already arrived
    // through OnOpened.
    panel.Close(false);
    EXPECT_THAT(exits, ElementsAre(true)) << "opened, so picked";
    EXPECT_EQ(BubblesInFeed(), 1) << "the level-up loot";

    // The next chest is not closed by the first one's timer.
    GameObject& second = GameObject::Create("chest:2");
    second.Add<ChestData>().chest = New<FChest>();
    panel.ShowChest(second, [&](bool picked) { exits.push_back(picked); });
    // One second beyond the closing delay, counted from after the second chest was shown. A timer
    // left over from the first chest would have fired by now and closed the panel, adding a second
    // entry to exits.
    RunSeconds(ChestPanel::closeAfter + 1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_THAT(exits, SizeIs(1));
    EXPECT_EQ(BubblesInFeed(), 0);
}

// One panel serves one chest after another, so an answer carries the number that Showing gave when
// it was asked for. An answer with an old number may still pay out loot or hide its own chest, but
// must not touch what the panel shows now.
TEST_F(WorldObjects, ALateAnswerForAChestNoLongerShownLeavesThePanelToTheNextChest) {
    auto& panel = Prefabs::ui.chestPanel.Instantiate(context.globalCanvas.Get()).Get<ChestPanel>();
    GameObject& first = GameObject::Create("chest:1");
    first.Add<ChestData>().chest = New<FChest>();
    GameObject& second = GameObject::Create("chest:2");
    second.Add<ChestData>().chest = New<FChest>();
    std::vector<bool> exits;
    panel.ShowChest(first, [&](bool picked) { exits.push_back(picked); });
    // Taken before the close, while the first chest is up. Read after the second ShowChest, it
    // would stand for the second chest and the answer would not be late.
    const unsigned asked = panel.Showing();
    panel.Close(false);
    panel.ShowChest(second, [&](bool picked) { exits.push_back(picked); });

    auto result = New<FOpenChestResult>();
    result->loot = Experience(1);
    ChestPanel::OnResult(&panel, asked, result);
    EXPECT_EQ(BubblesInFeed(), 1) << "the first chest's contents are still the player's";
    RunSeconds(ChestPanel::closeAfter + 1);
    EXPECT_TRUE(panel.IsActive()) << "no timer of the first chest closes the second";
    // The second chest has not been opened, so its button must still be there after the first
    // chest's result came in.
    EXPECT_TRUE(panel.openButton->IsActiveSelf());

    panel.OnRefused(asked, &first, New<FServiceError>("CHEST_NOT_FOUND"));
    EXPECT_TRUE(panel.IsActive());
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(second.IsActiveSelf()) << "a refusal hides its own chest";
    // The single false comes from closing the first chest by hand. Its late refusal does not call
    // the callback a second time, and the second chest has not exited yet.
    EXPECT_THAT(exits, ElementsAre(false));

    // The same refusal with the current number takes the full path: the panel closes, the chest is
    // hidden and its callback gets false.
    panel.OnRefused(panel.Showing(), &second, New<FServiceError>("CHEST_NOT_FOUND"));
    EXPECT_FALSE(panel.IsActive());
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_THAT(exits, ElementsAre(false, false));
}

TEST_F(WorldObjects, AStopShowsItsNearModelItsUsedLookAndOneChargeAtATime) {
    GameObject& stop = GameObject::Create("STOP:1");
    GameObject& far = stop.AddChild("Far");
    auto& farLook = far.Add<MeshRenderer>();
    auto& looks = stop.Add<StopAnimController>();
    looks.levelFar = &far;
    looks.chargeContainer = &stop.AddChild("Charge");
    looks.levelsNearPrefab = WorldObjectTemplates::stopNear.Get();
    looks.commonMaterial = Material::Create("Lit");
    looks.commonMaterial->name = "Stone";
    // A clone is a separate object, so comparing SharedMaterial with the two materials tells which
    // look is worn, although they are otherwise alike.
    looks.usedMaterial = looks.commonMaterial->Clone();
    farLook.SetMaterial(looks.commonMaterial);
    int balls = 0, eggs = 0;
    // The callbacks count how often an effect is made. Child counts alone could not tell an effect
    // that was kept from one that was rebuilt.
    looks.chargeEffectBalls = Template("balls", [&](GameObject&) { ++balls; });
    looks.chargeEffectEggs = Template("eggs", [&](GameObject&) { ++eggs; });

    looks.SetCooldown(true, false);
    EXPECT_EQ(farLook.SharedMaterial(), looks.usedMaterial);
    // The common material is put back by hand to expose a second change. If the repeated
    // SetCooldown did its work again, the used material would return.
    farLook.SetMaterial(looks.commonMaterial);
    looks.SetCooldown(true, false);
    EXPECT_EQ(farLook.SharedMaterial(), looks.commonMaterial) << "the same cool-down again changes nothing";

    looks.ZoomIn();
    EXPECT_TRUE(looks.IsNear());
    EXPECT_TRUE(looks.crystal) << "the near model's crystal is the one to spin";
    EXPECT_FALSE(far.IsActiveSelf());
    // The far model still wears the common material from the step above, so finding the used one
    // afterwards shows that ZoomOut applies the cool-down look anew.
    looks.ZoomOut();
    EXPECT_EQ(farLook.SharedMaterial(), looks.usedMaterial) << "the look is put back";
    looks.SetLodLevels(false);
    EXPECT_FALSE(looks.IsNear());
    EXPECT_TRUE(far.IsActiveSelf());

    looks.SetChargeEffect(PersonalizedStop::BALLS);
    // Asking again for the effect already shown keeps it, hence one ball effect after two calls.
    // The eggs then replace the balls, which leaves one child in the container.
    looks.SetChargeEffect(PersonalizedStop::BALLS);
    looks.SetChargeEffect(PersonalizedStop::EGGS);
    RunFrames(1);
    EXPECT_EQ(balls, 1);
    EXPECT_EQ(eggs, 1);
    EXPECT_EQ(looks.chargeContainer->ChildCount(), 1);
    // No effect at all empties the container within the call, with no frame run in between.
    looks.SetChargeEffect(std::nullopt);
    EXPECT_EQ(looks.chargeContainer->ChildCount(), 0);
}

TEST_F(WorldObjects, AWildWithoutAPositionIsNeitherMadeNorMoved) {
    UserProfile::config->buildingsVisionRadius = 400;
    UserProfile::config->creaturesDelayVisibility = 1;
    GameObject& holder = GameObject::Create("Creatures");
    auto& creatures = holder.Add<CreatureController>();
    auto update = New<FCreatureUpdate>();
    auto wild = New<FWildCreature>();
    // The id is the one thing set on the wild, so it reaches the controller without coordinates.
    wild->id = "wild-1";
    update->wilds.push_back(wild);
    creatures.ServerUpdate(update);
    RunSeconds(1.5);
    EXPECT_EQ(creatures.FindWildCreature("wild-1"), nullptr);
    EXPECT_EQ(holder.ChildCount(), 0);
}

TEST_F(WorldObjects, ACreatureWhoseModelIsNotThereYetTakesAPointerAtAHeightOfItsOwnAndNoAncientMark) {
    GameObject& holder = GameObject::Create("Creatures");
    auto& creatures = holder.Add<CreatureController>();
    auto wild = New<FWildCreature>();
    wild->id = "wild-1";
    wild->ancient = true;
    wild->tier = 1;
    GameObject& creature = holder.AddChild("Creature");
    creature.Pose().SetLocalScale(CreatureController::CreatureScale);
    creature.Add<CreatureData>().Creature = wild;
    RunFrames(2); // an ancient creature without its model, so without the model's placing, each frame

    // There is no model to take a height from, so the pointer hangs at the fallback height plus 1,
    // as a child of the creature itself.
    const GameObject& pointer = creatures.DisplayPointerOnCreature(wild);
    EXPECT_EQ(pointer.Parent(), &creature);
    EXPECT_FLOAT_EQ(pointer.Pose().LocalPosition().y, CreatureController::pointerFallbackHeight + 1);
    EXPECT_EQ(creature.ChildCount(), 1) << "the pointer, and no mark";
}

TEST_F(WorldObjects, ACatchStartThatNeverAnsweredHoldsBackNoTapOfTheNextAccount) {
    RegisterWorldObjects();
    // The flag is static and outlives the creature that set it. Left standing over a change of
    // account, it would hold back the next player's taps.
    CreatureData::_starting = true; // its account signed out before the answer
    context.ClearContext();
    EXPECT_FALSE(CreatureData::_starting);
}

TEST_F(WorldObjects, AChestHiddenInFlightGivesTheCameraBack) {
    GameObject& chest = GameObject::Create("chest:1");
    auto& data = chest.Add<ChestData>();
    data.chest = New<FChest>();
    // The flight runs as a routine of the chest's own component, so hiding the chest ends it
    // halfway. The camera flag then has to be cleared by the hiding, as the routine's last steps
    // are not reached.
    data.StartRoutine(data.StartZoomIn());
    RunSeconds(0.5);
    EXPECT_TRUE(GameContext::CameraMoving);
    chest.SetActive(false); // the signal is lost
    EXPECT_FALSE(GameContext::CameraMoving);
    chest.SetActive(true);
    // Time enough for a flight to go on if it could. Showing the chest again must not resume it or
    // take the camera back.
    RunSeconds(2);
    EXPECT_FALSE(GameContext::CameraMoving);
}

} // namespace
} // namespace KorvelithGo
