/*
 * Runs the main menu: it decides which entries are visible and which can be pressed, and sends
 * each tap to the dialog of its feature. Visibility is worked out in OnShow from the configuration
 * and the user, while ServerUpdate sets what the player's level allows and dims what it does not.
 * The duel and contest handlers test their button again and explain a refusal. Hiding the menu
 * lets delayed loot appear and schedules a check for news.
 */
#include "game/world/menu/MainMenuDialog.h"
#include "game/quests/QuestPanel.h"

#include "game/arena/Register.h"

#include "game/profile/info/InfoPanel.h"
#include "game/profile/settings/SettingsPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/collection/bag/ItemsController.h"
#include "game/collection/bestiary/CreadexController.h"
#include "game/collection/loot/LootController.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/duels/ContestEntry.h"
#include "game/duels/Register.h"
#include "game/magic/MagicDialog.h"
#include "game/ratings/Register.h"
#include "game/shop/ShopController.h"
#include "game/videos/RewardedVideoManager.h"
#include "game/world/WorldContext.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "shell/GameContext.h"
#include "shell/audio/SoundManager.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

constexpr float newsCheckDelay = 1;

} // namespace

void MainMenuDialog::Open() {
    // The panel is owned by the world context, so without a world there is nothing to open. The
    // request is dropped, not queued.
    if (!GameContext::i->CanShowSuddenDialog() || !WorldContext::i) return;
    WorldContext::i->GetPanel<MainMenuDialog>(Prefabs::ui.mainMenuDialog).Show();
}

void MainMenuDialog::OnCreate() {
    DialogBehaviour::OnCreate();
    // Makes the menu reachable through Existing, which has nothing to return before this.
    i = this;
    // Made on its first tap, after the state it gates by has come: that state holds until the next one.
    if (UserProfile::avaUpdate->level > 0) ServerUpdate(*UserProfile::avaUpdate);
}

// Shown, not enabled: the menu is enabled once out of sight as it is made, and that is no opening to tell of.
void MainMenuDialog::OnShow() {
    const FConfig& config = *UserProfile::config;
    const FUserInfo& user = *UserProfile::userInfo;
    // One of the two ratings being public is enough to show the button, and an internal user sees
    // it regardless.
    const bool rating =
        config.collectorRatingButtonVisibleToAll || config.wizardRatingButtonVisibleToAll || user.internalUser;
    ratingButton->SetActive(rating);
    // The empty slot is the exact opposite of the button, so one of the two always fills the
    // place. The contest pair below works the same way.
    ratingEmptySlot->SetActive(!rating);
    // Maintenance hides the contest even from internal users, as it is tested outside the
    // brackets.
    const bool contest = (config.contestVisibleToAll || user.internalUser) && !config.maintenanceEnabled;
    contestButton->SetActive(contest);
    contestEmptySlot->SetActive(!contest);
    const Ptr<FRewardedVideoUpdate>& videos = UserProfile::avaUpdate->rewardedVideoUpdate;
    // Readiness is reported only when the server offers at least one video option; otherwise the
    // opening is not counted.
    if (videos && !videos->options.empty() && RewardedVideoManager::i)
        RewardedVideoManager::i->SendStatus(RewardedVideoManager::i->IsReady()
                                                ? RewardedVideoStatus::OPEN_MAIN_MENU_REWARDED_VIDEO_READY
                                                : RewardedVideoStatus::OPEN_MAIN_MENU_REWARDED_VIDEO_NOT_READY);
}

void MainMenuDialog::OnFrame() {
    // Evaluated every frame, so ServerUpdate and UpdateInfoBtn need only store the flag, and fresh
    // news shows up while the menu is open.
    infoBtnNotification->SetActive(_hasUnhandledAdvices || UserProfile::HasFreshNews());
}

void MainMenuDialog::ServerUpdate(const FAvaUpdate& avaUpdate) {
    const FConfig& config = *UserProfile::config;
    // The required level itself is enough: with a requirement of 5, level 5 enables the button and
    // level 4 does not.
    wizardButon->SetInteractable(avaUpdate.level >= config.wizardAvailableFromLevel);
    contestButton->SetInteractable(avaUpdate.level >= config.contestAvailableFromLevel);
    // Must follow SetInteractable, because the alpha is derived from that state.
    UpdateButtonColor(*wizardButon);
    UpdateButtonColor(*contestButton);
    _hasUnhandledAdvices = avaUpdate.hasUnhandledAdvices;
}

void MainMenuDialog::UpdateButtonColor(Button& button) {
    const float alpha = button.IsInteractable() ? 1 : 0.5f;
    // Inactive graphics are included so that a part shown later already has the matching alpha.
    for (Graphic* graphic : button.Object().FindAllInChildren<Graphic>(Search::IncludeInactive))
        graphic->SetAlpha(alpha);
}

void MainMenuDialog::OnHide() {
    if (GameContext::i->lootController) GameContext::i->lootController->DoShowDelayed();
    // The delayed call captures nothing of the menu and looks the context up again when it runs,
    // since either may be gone by then.
    SmartCoroutine::DelayedExecuteGlobal(
        [] {
            if (GameContext::i) GameContext::i->TriggerCheckNews();
        },
        newsCheckDelay);
}

void MainMenuDialog::PlayOnShowSound() {
    SoundManager::PlaySound(SoundResources::list_open);
}

void MainMenuDialog::PlayOnCloseSound() {
    SoundManager::PlaySound(SoundResources::list_close);
}

void MainMenuDialog::ShowMyCreatures() {
    StorageControllerMain::ShowMyCreatures();
}

void MainMenuDialog::ShowMyBag() {
    GameContext::i->ItemsPanel().Show();
}

void MainMenuDialog::OpenShop() {
    GameContext::i->ShopPanel().Show();
}

void MainMenuDialog::OpenCredex() {
    CreadexController::Panel().Show();
}

void MainMenuDialog::OpenActiveObjects() {
    Arenas::ShowActiveObjects();
}

void MainMenuDialog::OpenMagic() {
    MagicDialog::Get().Show();
}

void MainMenuDialog::OpenQuests() {
    GameContext::i->QuestPanel().Show();
}

void MainMenuDialog::OpenWizardDuels() {
    // Reads the state left by ServerUpdate, so the refusal always agrees with how the button
    // looks. The message names the level that is required.
    if (!wizardButon->IsInteractable()) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue(
            "key.error.needHigherLevelForSofaBattles", UserProfile::config->wizardAvailableFromLevel));
        return;
    }
    Duels::OpenLobby(*this);
}

void MainMenuDialog::OpenRating() {
    // Opens the type held as the default in the context; the overload below takes an explicit one.
    OpenRating(GameContext::i->defaultRatingType.Value());
}

void MainMenuDialog::OpenRating(int type) {
    Ratings::Open(type);
}

void MainMenuDialog::OpenContest() {
    if (!contestButton->IsInteractable()) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue(
            "key.error.needHigherLevelToCreateContest", UserProfile::config->contestAvailableFromLevel));
        return;
    }
    // The dungeon is checked at the tap and does not dim the button, so a player of sufficient
    // level sees it at full alpha there and gets this message instead.
    if (UserProfile::avaUpdate->InDungeon()) {
        FadeNotification::ShowError(
            LocalizationManager::GetLocalizedValue("key.ServiceException.Cause.CONTEST_NOT_ALLOWED_IN_DUNGEON"));
        return;
    }
    ContestEntry::CreateContest();
}

void MainMenuDialog::OpenSettings() {
    GameContext::i->SettingsPanel().Show();
}

void MainMenuDialog::OpenInfo() {
    GameContext::i->InfoPanel().Show();
}

} // namespace KorvelithGo
