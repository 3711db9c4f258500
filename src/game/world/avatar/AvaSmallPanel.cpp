/*
 * Fills the player's portrait panel from three sources: user info sets the nickname and the debug
 * button, the player's state sets level, rings, buddy and dungeon button, and the appearance
 * number decides the figure. OnCreate applies what UserProfile already holds, and user info
 * changes then arrive through the EventBus. The figure and the buddy model are costly to build, so
 * both are kept until their look or creature type changes.
 */
#include "game/world/avatar/AvaSmallPanel.h"
#include "game/quests/QuestPanel.h"

#include "game/profile/account/AccountPanelScreen.h"
#include "game/profile/developer/DebugPanel.h"

#include "engine/ui/Box.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/magic/DungeonController.h"
#include "game/world/WorldContext.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuddy.h"
#include "protocol/messages/FUserInfo.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/CreatureWrapper.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "state/EventBus.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

constexpr float portraitLift = 0.55f; // metres: half the stage's view, and a little for the chin

} // namespace

// Inactive objects are searched too, so the panel is found while it is hidden; ServerUpdate is
// what switches it on.
AvaSmallPanel* AvaSmallPanel::Of(const WorldContext& world) {
    return world.worldCanvas ? world.worldCanvas->FindInChildren<AvaSmallPanel>(Search::IncludeInactive) : nullptr;
}

void AvaSmallPanel::OnCreate() {
    leaveDungeonPanel->SetActive(false);
    EventBus::USER_INFO_CHANGED.SubscribeOnce(Bind(this, &AvaSmallPanel::UpdateUI));
    UpdateUI(UserProfile::userInfo);
    UpdateView(UserProfile::userInfo->avatarAppearanceDetails);
    // A level of zero is not shown: the panel then waits for a later ServerUpdate to fill it.
    if (UserProfile::avaUpdate->level > 0) ServerUpdate(*UserProfile::avaUpdate);
}

void AvaSmallPanel::UpdateUI(const Ptr<FUserInfo>& user) {
    nicknameText->SetText(user->nickname);
    debugButton->SetActive(user->IsDevMode());
}

void AvaSmallPanel::ServerUpdate(const FAvaUpdate& update) {
    SetActive(true);
    levelText->SetText(std::to_string(update.level));
    // Experience from 0 to 1 is squeezed into the visible arc, 0.21 to 0.8 of the ring. An exp of
    // 0.5 gives a fill of 0.505 and puts the marker at about (3, 96), on the ring's end.
    const float fill = CalcAccountFiller(update.exp);
    accountExpFiller->SetFillAmount(fill);
    const float theta = -2 * pi * fill - pi / 2;
    accountExpMarker->SetAnchoredPosition(
        {AccountMarkerRadius * std::cos(theta), AccountMarkerRadius * std::sin(theta) + AccountMarkerYdelta});
    if (update.buddy) {
        ShowBuddy(*update.buddy);
    } else {
        buddyPanel->SetActive(false);
    }
    if (auto* button = leaveDungeonPanel->TryGet<LeaveDungeonButton>())
        button->Toogle(update.InDungeon());
    else
        leaveDungeonPanel->SetActive(update.InDungeon());
}

void AvaSmallPanel::ShowBuddy(const FBuddy& buddy) {
    // Updates come often, so the model is rebuilt just when there is none or the creature type
    // differs; otherwise the rings alone move.
    if (!_buddyModel || _buddyType != buddy.creature) {
        GameObjectEx::ClearChildren(*buddyContainer);
        _buddyType = buddy.creature;
        CreatureWrapper& wrapper = Prefabs::creatures().InstantiateCreature(
            buddy.creature, buddy.ancient, *buddyContainer, [](GameObject& model, bool) {
                if (auto* placing = model.FindInChildren<CreaturePlacingManager>()) placing->SetPosition(false);
            });
        _buddyModel = wrapper.Object();
    }
    buddyPanel->SetActive(true);
    // A distance of zero counts as no progress and avoids dividing by zero. Having walked 1 of 5
    // gives 0.2, a fill of 0.185 and a marker at about (-18, -41). Its angle grows with the fill,
    // while that of the experience marker falls.
    const float walked = buddy.distanceForCandies > 0 ? buddy.currentWalkedF / float(buddy.distanceForCandies) : 0;
    const float fill = CalcBuddyFiller(walked);
    buddyProgressFiller->SetFillAmount(fill);
    const float theta = 2 * pi * fill + pi;
    buddyProgressMarker->SetAnchoredPosition(
        {BuddyMarkerRadius * std::cos(theta), BuddyMarkerRadius * std::sin(theta)});
}

void AvaSmallPanel::UpdateView(int appearance) {
    // The stored value starts at -1, so a player without a figure stops here at first. Going from
    // a real look to a negative one later empties the container and builds nothing.
    if (appearance == _appearDetails) return;
    _appearDetails = appearance;
    GameObjectEx::ClearChildren(*avatarContainer);
    ++_portraitBuilds;
    if (appearance < 0) return; // no figure yet
    GameObject* model =
        Creatures::InstantiateAvatarByType(FUserInfo::GetAvatarAppearType(appearance), avatarContainer.Get());
    if (!model) return;
    AvatarItemSetup& style = AvatarItemSetup::Of(*model);
    style.UpdateStyle(appearance);
    // The head and shoulders: the portrait's middle at the origin, raised to the middle of the stage's view.
    model->Pose().SetLocalPosition(style.smallPanelPos + Vec3(0, portraitLift, 0));
    nicknameText->SetText(UserProfile::userInfo->nickname);
}

void AvaSmallPanel::OpenAvatarPanel() {
    GameContext::i->DebugPanel().Show();
}

// Does nothing when the world screen or its dungeon controller is gone, so a late tap is harmless.
void AvaSmallPanel::LeaveDungeon() {
    if (WorldContext* world = WorldContext::i.Get(); world && world->dungeonController)
        world->dungeonController->LeaveDungeon();
}

void AvaSmallPanel::OpenAccountScreen() {
    // The tap is dropped, not queued, while a sudden dialog may not appear.
    if (!GameContext::i->CanShowSuddenDialog()) return;
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::ACCOUNT],
                               [](GameObject& screen) { screen.Get<AccountPanelScreen>().Prepare(false); });
}

void AvaSmallPanel::OpenQuests() {
    GameContext::i->QuestPanel().Show();
}

} // namespace KorvelithGo
