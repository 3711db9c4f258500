/*
 * Checks the player's side of the world screen: the figure and its editor, the portrait with its
 * rings, the main menu and the level-up congratulations. The look travels as one packed integer in
 * the user's profile, which the editor and the portrait turn back into a model and its styles.
 * Level, experience and buddy arrive in a state update that is handed straight to the panels, so
 * no server is needed. Profile, settings and the camera flag are shared state, so the tests set
 * them before the step that reads them.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/collection/Register.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/loot/LootViews.h"
#include "game/world/AvatarController.h"
#include "game/world/WorldContext.h"
#include "game/world/avatar/AvaSmallPanel.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "game/world/avatar/AvatarPlayerSetup.h"
#include "game/world/levelup/LevelUpPanelController.h"
#include "game/world/menu/MainMenuDialog.h"
#include "game/world/player/PlayerViews.h"
#include "game/world/player/WorldPlayer.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuddy.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FLoot.h"
#include "protocol/messages/FLootItemCoins.h"
#include "protocol/messages/FUserInfo.h"
#include "shell/GameContext.h"
#include "shell/boot/ShellScreens.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "tests/shell/ShellTest.h"
#include "util/SmartCoroutine.h"

#include <gmock/gmock.h>

namespace KorvelithGo {
namespace {

using testing::IsEmpty;

class PlayerPanels : public ShellTest {
protected:
    PlayerPanels() {
        RegisterCollection();
        RegisterWorldPlayer();
    }
};

TEST_F(PlayerPanels, AFigureWearsTheLookAndAnIndexBeyondARowShowsItsFirstEntry) {
    GameObject& figure = *Creatures::InstantiateAvatarByType(AvatarAppearType::MageFemale, nullptr);
    AvatarItemSetup& style = AvatarItemSetup::Of(figure);
    ASSERT_EQ(style.RowSize(0), 8);
    ASSERT_EQ(style.RowSize(3), 8);
    const AvatarAppearance look{.gender = 1, .styles = {2, 3, 4, 5, 6, 7, 1}};
    EXPECT_EQ(style.UpdateStyle(look.Pack()), look.styles);

    // The renderers come in the order of the styles: 0 is the skin, 1 the hair and 3 the jacket.
    // Style 3 of the look is 5, hence the sixth jacket texture.
    const std::vector<MeshRenderer*> parts = figure.Find("Skin", Search::IncludeInactive)->GetAll<MeshRenderer>();
    ASSERT_GE(parts.size(), 7u);
    EXPECT_EQ(parts[0]->SharedMaterial()->GetColor(), style.SkinColor[2]);
    EXPECT_EQ(parts[1]->SharedMaterial()->GetColor(), style.HairColor[3]);
    EXPECT_EQ(parts[3]->SharedMaterial()->GetTexture(), style.JacketTextures[5]);

    style.HairColor.resize(2); // as if saved for a model with more hair colours
    style.UpdateStyle(look.Pack());
    // Hair index 3 lies past the two colours left. The row falls back to its first entry and not
    // to its nearest one, so no read goes beyond the end.
    EXPECT_EQ(parts[1]->SharedMaterial()->GetColor(), style.HairColor[0]);
}

TEST_F(PlayerPanels, TheEditorStepsRowsAndSwitchesAnyAssassinRaceToMage) {
    auto& screen = Prefabs::screens[ClientScreen::AVATAR].Instantiate().Get<AvatarCustomizationScreen>();
    RunFrames(1);
    AvatarPlayerSetup& setup = *screen.setup;
    // Gender 0, race 2 and hair 7 with the other styles at 0. Race 2 still gives the male
    // assassin, and 7 is the last entry of a row of eight.
    UserProfile::userInfo->avatarAppearanceDetails = 2 << 1 | 7 << 6; // race bits 2, and a hair index of 7
    screen.Prepare();
    EXPECT_EQ(setup.Look().Type(), AvatarAppearType::AssasinMale);
    EXPECT_TRUE(setup.backButton->IsActiveSelf());
    EXPECT_FALSE(setup.signInPanel->IsActiveSelf());

    setup.SetTypeIdx(AvatarPlayerSetup::HairIndex, true);
    // The hair goes from 7 to 0 and then to 1. Pressing the button of the row already chosen steps
    // on as well.
    setup.SetTypeIdx(AvatarPlayerSetup::HairIndex, true);
    EXPECT_EQ(setup.Look().styles[1], 1) << "a row button pressed twice steps twice, wrapping";
    EXPECT_TRUE(setup.buttons[AvatarPlayerSetup::HairIndex]->IsActiveSelf());
    EXPECT_FALSE(setup.buttons[AvatarPlayerSetup::GenderIndex]->IsActiveSelf());
    // Back the same way, from 1 to 0 and round the lower end to 7.
    setup.RollLeft();
    setup.RollLeft();
    EXPECT_EQ(setup.Look().styles[1], 7);

    const AvatarItemSetup& preview = AvatarItemSetup::Of(setup.avatarsContainer->Child(0));
    setup.SetTypeIdx(AvatarPlayerSetup::JacketIndex, true);
    EXPECT_EQ(setup.colorCircle->GetColor(), preview.JacketColors[size_t(setup.Look().styles[3])])
        << "the swatch is a disc of the robe's own colour";
    // Guards the comparison above: were the robe's colour plain white, a swatch that had not been
    // tinted would pass too.
    EXPECT_NE(setup.colorCircle->GetColor(), colors::white);

    // Race 2 does not step on to 3, which would look the same. Any assassin race goes straight to
    // 0, the mage.
    setup.Roll(AvatarPlayerSetup::RaceIndex, true);
    EXPECT_EQ(setup.Look().race, 0);
    EXPECT_EQ(setup.Look().Type(), AvatarAppearType::MageMale);
    EXPECT_EQ(setup.Look().styles[1], 7) << "the style stays across a new model";
}

TEST_F(PlayerPanels, APortraitIsBuiltOncePerLookAndTheRingsFollowTheState) {
    UserProfile::userInfo->avatarAppearanceDetails = 5;
    AvaSmallPanel& panel = BuildPortrait(*context.globalCanvas);
    RunFrames(1);
    // The number of builds so far is taken as the base, so the test does not depend on how many
    // the set-up needed. The same look again adds none, a different one adds exactly one.
    const int built = panel.PortraitBuilds();
    panel.UpdateView(5);
    EXPECT_EQ(panel.PortraitBuilds(), built);
    panel.UpdateView(9);
    EXPECT_EQ(panel.PortraitBuilds(), built + 1);

    auto state = New<FAvaUpdate>();
    state->level = 12;
    state->exp = 0.5f;
    panel.ServerUpdate(*state);
    EXPECT_EQ(panel.levelText->GetText(), "12");
    EXPECT_FALSE(panel.buddyPanel->IsActiveSelf());
    // The ring does not show the bare fraction: half of the experience fills it to 0.505.
    EXPECT_NEAR(panel.accountExpFiller->FillAmount(), 0.505f, 1e-5f);

    state->buddy = New<FBuddy>();
    state->buddy->currentWalkedF = 2.5f;
    state->buddy->distanceForCandies = 5;
    panel.ServerUpdate(*state);
    EXPECT_TRUE(panel.buddyPanel->IsActiveSelf());
    // 2.5 of 5 walked is half as well, but this ring maps it to 0.365, so the two rings cannot
    // share one formula.
    EXPECT_NEAR(panel.buddyProgressFiller->FillAmount(), 0.365f, 1e-5f);
}

TEST_F(PlayerPanels, TheMenuGatesDuelsAndContestsByLevelAndSettings) {
    UserProfile::config->wizardAvailableFromLevel = 5;
    UserProfile::config->contestAvailableFromLevel = 8;
    UserProfile::config->contestVisibleToAll = true;
    MainMenuDialog& menu = context.GetPanel<MainMenuDialog>(Prefabs::ui.mainMenuDialog);
    menu.Show();
    RunFrames(1);
    EXPECT_TRUE(menu.contestButton->Object().IsActiveSelf());

    auto state = New<FAvaUpdate>();
    state->level = 5;
    // Level 5 meets the limit for duels exactly, and the limit counts as reached. Contests need 8,
    // but being visible to all, their button stays on view, disabled and at half opacity.
    menu.ServerUpdate(*state);
    EXPECT_TRUE(menu.wizardButon->IsInteractable());
    EXPECT_FALSE(menu.contestButton->IsInteractable());
    const Graphic& contestLook = *menu.contestButton->Object().FindInChildren<Graphic>();
    EXPECT_FLOAT_EQ(contestLook.Alpha(), 0.5f);

    state->level = 4;
    menu.ServerUpdate(*state);
    // Called directly and not through the button, so the method has to check the level itself. It
    // answers with a notification.
    menu.OpenWizardDuels();
    EXPECT_TRUE(context.IsPanelVisible(Prefabs::ui.fadeNotification)) << "refused on the device, with no call";
    EXPECT_THAT(log.TakeFaults(), IsEmpty());

    // The menu is hidden and shown again so that it takes up the changed settings. Under
    // maintenance the contest button gives way to the empty slot, even for an internal user.
    menu.Hide();
    UserProfile::config->maintenanceEnabled = true;
    UserProfile::userInfo->internalUser = true;
    menu.Show();
    RunFrames(1);
    EXPECT_FALSE(menu.contestButton->Object().IsActiveSelf());
    EXPECT_TRUE(menu.contestEmptySlot->IsActiveSelf());
}

TEST_F(PlayerPanels, ClosingTheMenuShowsTheLootHeldBack) {
    scene.Service<ShellScreens>();
    BuildLootFeed(context);
    auto loot = New<FLoot>();
    auto coins = New<FLootItemCoins>();
    coins->qty = 30;
    loot->lootList = {coins};
    // Grouped loot waits while the menu is open. Hiding the menu puts it into the feed within the
    // same call and lets go of it, so closing the menu again cannot show it twice.
    context.lootController->ShowGroupedDelayedLootResult(loot);
    MainMenuDialog& menu = context.GetPanel<MainMenuDialog>(Prefabs::ui.mainMenuDialog);
    menu.Show();
    RunFrames(1);
    EXPECT_EQ(context.lootController->container->ChildCount(), 0);
    menu.Hide();
    EXPECT_EQ(context.lootController->container->ChildCount(), 1);
    EXPECT_FALSE(context.lootController->GroupedLoot());
}

TEST_F(PlayerPanels, ALevelUpStillWaitingWhenItsAccountSignsOutNeverShows) {
    UserProfile::config->congratulationLayerLevels = {5};
    GameObject& root = GameObject::Create("World", [](GameObject& object) {
        object.Add<WorldContext>().worldPanelsContainer = object.AddChild("Panels");
    });
    const WorldContext& world = root.Get<WorldContext>();
    context.ShowScreen(Screen(ClientScreen::WORLD));
    RunFrames();
    // Nothing else may block a dialog here. Otherwise the camera flag would not be what holds the
    // congratulation back, and the check below would prove nothing.
    ASSERT_TRUE(context.CanShowSuddenDialog());
    GameContext::CameraMoving = true; // a flight holds the congratulation back
    // The routine is global and bound to no object of the account, so it goes on waiting after a
    // sign-out until it is told to forget.
    SmartCoroutine::StartGlobal(AvatarController::PlayLevelUp(3, 4));
    RunFrames(2);
    AvatarController::ForgetLevelUps(); // the session reset
    GameContext::CameraMoving = false;
    RunFrames(2);
    EXPECT_FALSE(world.IsPanelVisible(Prefabs::ui.levelUpPanel));

    // Shows that the way is clear now, so the first panel stayed away because it was forgotten and
    // not because something still blocked it.
    SmartCoroutine::StartGlobal(AvatarController::PlayLevelUp(4, 5));
    RunFrames(2);
    EXPECT_TRUE(world.IsPanelVisible(Prefabs::ui.levelUpPanel)) << "the next account's own level-up";
    // The waiting level-ups are static state, cleared here so that none carries over into a later
    // test.
    AvatarController::ForgetLevelUps();
}

// A threshold counts as crossed when it lies above the old level and at or below the new one. From
// 3 to 12 both 5 and 10 are crossed and the later one wins, index 1. From 10 to 12 nothing is
// crossed, as 10 had been reached before.
TEST(LevelUps, TheLayerShownIsTheLastThresholdCrossedSinceTheLastCongratulation) {
    const std::vector<int> layers = {5, 10, 20};
    EXPECT_EQ(AvatarController::LayerIndex(layers, 3, 4), -1);
    EXPECT_EQ(AvatarController::LayerIndex(layers, 3, 5), 0) << "two level-ups while blocked count from the first";
    EXPECT_EQ(AvatarController::LayerIndex(layers, 3, 12), 1);
    EXPECT_EQ(AvatarController::LayerIndex(layers, 10, 12), -1);
    EXPECT_EQ(AvatarController::LayerIndex({}, 1, 50), -1);
}

TEST(LevelUps, ALayerRunsFromAboveItsLevelToTheNextAndTheLastHasNoEnd) {
    const std::vector<int> levels = {10, 20, 30};
    // An upper bound of 0 means no end. Layer 1 runs from 20 + 1 to 30, while an index beyond the
    // list gives 1 and no end.
    const struct {
        int layer, lower, upper;
    } cases[] = {{0, 11, 20}, {1, 21, 30}, {2, 31, 0}, {3, 1, 0}};
    for (const auto& [layer, lower, upper] : cases) {
        const LayerUpPanel::Bounds bounds = LayerUpPanel::LayerBounds(levels, layer);
        EXPECT_EQ(bounds.lower, lower) << layer;
        EXPECT_EQ(bounds.upper, upper) << layer;
    }
}

} // namespace
} // namespace KorvelithGo
