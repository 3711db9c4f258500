/*
 * Fills the profile screen from the stored avatar state and user info, and opens the other profile
 * panels from its menu. Prepare does the whole fill: it rebuilds the figure, brings the buddy's
 * model up to date and sets the texts, the alliance's colours and the rename choices. Afterwards
 * the distance can be refreshed by an avatar event, and the name and rename choices by the
 * nickname panel's callback. The stored profile must be present before Prepare runs, since it is
 * read without a test.
 */
#include "game/profile/account/AccountPanelScreen.h"

#include "game/collection/bag/ItemsController.h"

#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/profile/buddy/BuddyPanel.h"
#include "game/profile/journal/JournalController.h"
#include "game/profile/mentorship/MentorshipController.h"
#include "game/profile/nickname/NicknamePanel.h"
#include "game/profile/rules/Distances.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "game/world/avatar/AvatarPlayerSetup.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuddy.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FUserInfo.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/audio/SoundResources.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/CreatureWrapper.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/AdditionalOptionsPanel.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/TimeHelper.h"

namespace KorvelithGo {

void AccountPanelScreen::OnStart() {
    // Covers an avatar update that arrives after the screen has started; Prepare sets the distance
    // from the stored state by itself.
    EventBus::AVATAR_UPDATE.SubscribeOnce(Bind(this, &AccountPanelScreen::UpdateDistance));
}

void AccountPanelScreen::Prepare(bool silent) {
    const FAvaUpdate& ava = *UserProfile::avaUpdate;
    const FUserInfo& user = *UserProfile::userInfo;
    GameObjectEx::ClearChildren(*avatarContainer);
    // The world feature registers the figures; without them (the panel tested alone) the stage stays empty.
    const bool figures = bool(Creatures::mageMale.Get());
    if (figures)
        if (GameObject* figure = Creatures::InstantiateAvatarByType(
                FUserInfo::GetAvatarAppearType(user.avatarAppearanceDetails), &*avatarContainer))
            AvatarItemSetup::Of(*figure).UpdateStyle(user.avatarAppearanceDetails);
    figureStandIn->SetActive(!figures);
    ShowBuddyModel(ava);

    progressFiller->SetFillAmount(ava.exp);
    userName->SetText(user.nickname);
    userLevel->SetText(Localized("key.account.userLevel", ava.level));
    // Without a next level to reach, nextLevelExperience is 0 and the numbers are hidden, though
    // the bar stays. Otherwise 250 of 1000 reads as "250 / 1000 XP".
    progressValue->Object().SetActive(ava.nextLevelExperience > 0);
    progressValue->SetText(fmt::format("{} / {} XP", ava.currentExperience, ava.nextLevelExperience));
    date->SetText(Localized("key.acount.registerDate",
                            TimeHelper::ToDateString(TimeHelper::MilisecondsToDatetime(ava.registerDate))));
    monstersCount->SetText(
        LocalizedCount("key.acount.monstersCaughtCount", ava.monstersCaughtCount, ava.monstersCaughtCount));
    eggsCount->SetText(LocalizedCount("key.acount.eggsHatchedCount", ava.eggsHatchedCount, ava.eggsHatchedCount));
    UpdateDistance(UserProfile::avaUpdate);
    if (!silent) SoundManager::PlaySound(SoundResources::screen_open);

    // The background has two states and the emblems three: a player of neither alliance gets the
    // blue background and no emblem.
    const bool red = user.alliance == AllianceType::RED;
    backgroundBlue->SetActive(!red);
    backgroundRed->SetActive(red);
    clanLogoBlue->SetActive(user.alliance == AllianceType::BLUE);
    clanLogoRed->SetActive(red);
    ShowRenameChoices();
}

void AccountPanelScreen::ShowBuddyModel(const FAvaUpdate& ava) {
    if (!ava.buddy) {
        GameObjectEx::ClearChildren(*buddyConainer);
        // Forgotten together with the model, or the kind check below would take a later buddy of
        // the same kind for one already shown.
        _creatureModel = nullptr;
        avatarContainer->Pose().SetLocalPosition(Vec3(0));
        return;
    }
    // The figure steps aside even when the model is kept, because its place depends only on there
    // being a buddy.
    avatarContainer->Pose().SetLocalPosition(avatarPosWithBuddy->Pose().LocalPosition());
    // Prepare may run many times; a buddy of the same kind keeps its model instead of being
    // instantiated again.
    if (_creatureModel && _buddyKind == ava.buddy->creature) return;
    GameObjectEx::ClearChildren(*buddyConainer);
    _buddyKind = ava.buddy->creature;
    _creatureModel = &Prefabs::creatures().InstantiateCreature(
        ava.buddy->creature, ava.buddy->ancient, *buddyConainer, [](GameObject& model, bool loaded) {
            // The layer is set whatever the load's result, while the placing is looked for only in
            // a model that has loaded.
            GameObjectEx::SetLayersRecursively(model, "CreatureDetails");
            if (!loaded) return;
            if (auto* placing = model.FindInChildren<CreaturePlacingManager>(Search::IncludeInactive))
                placing->SetPosition(false);
        });
}

void AccountPanelScreen::ShowRenameChoices() {
    // The button beside the name and the menu's row lead to the same action, so they appear and
    // vanish together.
    renameButton->SetActive(UserProfile::userInfo->renameAllowed);
    renameMenu->SetActive(UserProfile::userInfo->renameAllowed);
}

void AccountPanelScreen::UpdateDistance(const Ptr<FAvaUpdate>& ava) {
    // Reached from the event bus as well as from Prepare, so the label is tested before use.
    if (!distancePassed) return;
    distancePassed->SetText(Localized("key.account.totalDistance", Distances::AccountKilometres(ava->totalDistanceF)));
}

void AccountPanelScreen::Close() {
    menu->Hide();
    GameContext::i->ShowWorldScreen(true);
    SoundManager::PlaySound(SoundResources::click);
}

void AccountPanelScreen::ShowMenu() {
    // Read from the config at each opening, so a changed setting shows the next time the menu
    // opens.
    menuItemMentorship->SetActive(UserProfile::config->mentorshipEnabled);
    menu->Show();
    SoundManager::PlaySound(SoundResources::list_open);
}

void AccountPanelScreen::CloseMenu(bool skipMenuAnim) {
    menu->Hide(skipMenuAnim);
    SoundManager::PlaySound(SoundResources::list_close);
}

void AccountPanelScreen::ShowArtifacts() {
    GameContext::i->ItemsPanel().ShowArtifacts();
    CloseMenu();
}

void AccountPanelScreen::ShowJournal() {
    GameContext::i->JournalPanel().Show();
    CloseMenu();
}

void AccountPanelScreen::ShowBuddy() {
    // The menu is closed while this screen is still active; the screen is then hidden before the
    // buddy panel fades in.
    CloseMenu();
    Object().SetActive(false);
    GameContext::i->BuddyPanel().ShowWithFadeEffect();
}

void AccountPanelScreen::ShowStyle() {
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::AVATAR],
                               [](GameObject& screen) { screen.Get<AvatarCustomizationScreen>().Prepare(); });
}

void AccountPanelScreen::ShowMentorship() {
    GameContext::i->MentorshipPanel().OpenPanel(this);
    CloseMenu();
}

void AccountPanelScreen::RenameAvatar() {
    CloseMenu();
    // Tested again at the press, because the stored user info may have changed since the choices
    // were last shown.
    if (!UserProfile::userInfo->renameAllowed) return;
    // Runs when the nickname panel reports back. The name is read from the stored user info, and
    // the choices are set again in case another rename is no longer allowed.
    GameContext::i->NicknamePanel().Show(Bind(this, [this] {
        userName->SetText(UserProfile::userInfo->nickname);
        ShowRenameChoices();
    }));
}

} // namespace KorvelithGo
