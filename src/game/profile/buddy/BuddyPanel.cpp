/*
 * Shows the player's buddy from UserProfile::avaUpdate and lets the player pick another one.
 * OnShow fills the whole panel, while AVATAR_UPDATE events refresh only the distances and the
 * candy count through UpdateBuddyDetails. A change runs from RefreshBuddy, which asks first, to
 * SelectBuddy, which opens the storage as a chooser, and on to OnChosen, which sends the choice to
 * the server. The reply has to be handled before OnShow draws the panel again, since OnShow reads
 * the profile and not the reply.
 */
#include "game/profile/buddy/BuddyPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTileController.h"
#include "game/profile/account/AccountPanelScreen.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuddy.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUserCreature.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/CreatureWrapper.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"
#include "util/Utils.h"

namespace KorvelithGo {

void BuddyPanel::OnCreate() {
    DialogBehaviour::OnCreate();
    // Subscribed for the panel's whole life, not just while it is on view; UpdateBuddyDetails
    // itself drops the updates that come while the panel is inactive.
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &BuddyPanel::UpdateBuddyDetails));
}

void BuddyPanel::OnDestroy() {
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &BuddyPanel::UpdateBuddyDetails));
}

void BuddyPanel::OnShow() {
    const Ptr<FBuddy>& buddy = UserProfile::avaUpdate->buddy;
    if (!buddy) {
        // The profile screen comes back first: shown again, it takes the back key, which the chooser opened over it
        // must then be given.
        SetActive(false);
        OnHide();
        SelectBuddy();
        return;
    }
    buddyName->SetText(LocalizedTitles::Creature(buddy->alias, buddy->creature));
    // Updates that came while the panel was inactive were dropped, so the distances and candies
    // are read afresh here.
    UpdateBuddyDetails(UserProfile::avaUpdate);
    candyImg->SetTexture(Sprites::GetCandyByName(buddy->candyType));
    const std::string candy = LocalizedTitles::Candie(buddy->candyType);
    candyType->SetText(candy);
    description->SetText(Localized("key.buddy.walkDescription", candy));

    // Kept for a buddy of the same kind, whatever its ancient look.
    if (_creatureModel && _shownKind == buddy->creature) return;
    // The old model goes before the new one is made, so the container holds one creature at a
    // time. The kind alone can't tell whether a model exists, as _shownKind starts with a default
    // value; hence the test of _creatureModel beside it.
    GameObjectEx::ClearChildren(*container);
    _shownKind = buddy->creature;
    _creatureModel = &Prefabs::creatures().InstantiateCreature(
        buddy->creature, buddy->ancient, *container, [](GameObject& model, bool loaded) {
            // The layers are set even when loading failed, since the callback is given a model
            // object either way; the placing is looked for only in a loaded one.
            GameObjectEx::SetLayersRecursively(model, "CreatureDetails");
            if (!loaded) return;
            if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
                placing->SetPosition(false);
        });
}

void BuddyPanel::UpdateBuddyDetails(const Ptr<FAvaUpdate>& avaUpdate) {
    if (!avaUpdate || !avaUpdate->buddy || !Object().IsActive()) return;
    const FBuddy& buddy = *avaUpdate->buddy;
    totalDistance->SetText(Localized("key.buddy.totalWalked", Utils::FormatMetersToKm(buddy.totalWalkedF)));
    // A server that names no distance per candy leaves the bar empty rather than full of NaN.
    progressFiller->SetFillAmount(buddy.distanceForCandies > 0 ? buddy.currentWalkedF / float(buddy.distanceForCandies)
                                                               : 0);
    // With 750 m walked of 3000 the bar above is filled to 0.25, and this text gives the same two
    // distances in kilometres.
    progressText->SetText(Localized("key.egg.passedDistance.simple", Utils::FormatMetersToKm(buddy.currentWalkedF),
                                    Utils::FormatMetersToKm(float(buddy.distanceForCandies))));
    totalCandies->SetText(std::to_string(buddy.totalCandies));
}

void BuddyPanel::SelectBuddy() {
    // The chooser can lie over this panel, when the player changes a buddy, or over the account
    // screen, when OnShow found none, so the back key's order is set against both before the
    // storage opens.
    BackButtonBehaviour::SetPriorityOrder("/BuddyPanel", "/Storage");
    BackButtonBehaviour::SetPriorityOrder("/AccountScreen", "/Storage");
    // Creatures that defend an arena are left out of the choice.
    GameContext::i->Storage().Show([](const FUserCreature& creature) { return !creature.isArenaDefender; }, nullptr,
                                   Bind(this, &BuddyPanel::OnChosen), "buddy_select");
}

void BuddyPanel::OnChosen(CreatureTileController& tile) {
    const Ptr<FUserCreature>& creature = tile.UserCreature();
    // A tile without a creature chooses nothing, and the storage stays open.
    if (!creature) return;
    Services::player.SelectBuddy(creature->id)
        .OnSuccess(Bind(this,
                        [this](Ptr<FAvaUpdate> update) {
                            // Applied first and whatever is on view: the choice already holds on
                            // the server, and OnShow below takes the buddy from the profile.
                            update->Handle();
                            // The player has left the chooser meanwhile: the buddy is chosen, and nothing opens again.
                            if (!GameContext::i->Storage().IsActive()) return;
                            GameContext::i->Storage().Hide();
                            OnShow();
                            // The panel is inactive here if OnShow had found no buddy and switched
                            // it off before opening the chooser. The account screen is then shown
                            // instead.
                            if (!Object().IsActiveSelf()) OnHide();
                        }))
        .OnFail([](Ptr<FServiceError> error) { FadeNotification::ShowError(error); });
}

void BuddyPanel::RefreshBuddy() {
    // Without a buddy there is no progress to lose, so nothing is asked.
    if (!UserProfile::avaUpdate->buddy) return;
    ModalDialog::Show(Localized("key.modal.youWillLoseBuddyProgress"), Bind(this, &BuddyPanel::SelectBuddy));
}

void BuddyPanel::OnCreatureClick() {
    if (!_creatureModel) return;
    // The wrapper can exist without a current model, and a model without an animator; a tap then
    // does nothing.
    if (GameObject* model = _creatureModel->CurrentModel())
        if (auto* animator = model->FindInChildren<Animator>()) animator->SetTrigger("Exp");
}

// Leads back to the account screen. OnShow and OnChosen also call it directly, when the panel
// itself is not the one to stay on view.
void BuddyPanel::OnHide() {
    auto& screen = GameContext::i->ShowScreen<AccountPanelScreen>(Prefabs::screens[ClientScreen::ACCOUNT]);
    screen.Prepare(true);
}

} // namespace KorvelithGo
