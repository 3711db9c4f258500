// How the player's state and user record reach the figure, the portrait and the menu of the world screen.

#include "game/world/AvatarController.h"
#include "game/world/WorldContext.h"
#include "game/world/avatar/AvaSmallPanel.h"
#include "game/world/menu/MainMenuDialog.h"
#include "game/world/player/WorldPlayer.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "service/telemetry/ClientTracking.h"
#include "state/SessionReset.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

/// Before storing, while the profile still holds the previous state. The first state after a start has level 0 before
/// it.
void OnLevel(const Ptr<FAvaUpdate>& player) {
    const int previous = UserProfile::avaUpdate->level;
    // A stored level of 0 followed by 7 plays nothing, while 4 followed by 6 plays one celebration
    // that is given both levels.
    if (player->level <= previous || previous < 1) return;
    Log::d("Level up shown");
    SmartCoroutine::StartGlobal(AvatarController::PlayLevelUp(previous, player->level));
}

// Runs after storing. The portrait, the menu and the figure are looked up anew each time and
// skipped when absent, so an update may arrive before the world screen exists or while the menu
// isn't there.
void OnPlayerState(const Ptr<FAvaUpdate>& player) {
    WorldContext* world = WorldContext::i.Get();
    if (!world) return;
    if (AvaSmallPanel* portrait = AvaSmallPanel::Of(*world)) portrait->ServerUpdate(*player);
    if (MainMenuDialog* menu = MainMenuDialog::Existing()) menu->ServerUpdate(*player);
    if (AvatarController* avatar = world->avatarController.Get()) {
        avatar->UpdateRadius(player->activationRadius, player->hasActiveBuff(BuffType::ACTIVATION_RADIUS_IMPROVE));
        avatar->UpdateEffects(*player);
    }
}

void OnUser(const Ptr<FUserInfo>& user) {
    WorldContext* world = WorldContext::i.Get();
    if (!world) return;
    const int appearance = user->avatarAppearanceDetails;
    if (AvatarController* avatar = world->avatarController.Get()) avatar->UpdateView(appearance);
    if (AvaSmallPanel* portrait = AvaSmallPanel::Of(*world)) portrait->UpdateView(appearance);
    // Tracked here for a user record from the server; ShowAppearanceOnWorld changes the same views
    // without tracking.
    ClientTracking::AvatarUpdateView(appearance).Fire();
}

} // namespace

// Takes the packed look directly and leaves the stored user record alone, so the next user update
// shows its own look again.
void ShowAppearanceOnWorld(int appearance) {
    WorldContext* world = WorldContext::i.Get();
    if (!world) return;
    if (AvatarController* avatar = world->avatarController.Get()) avatar->UpdateView(appearance);
    if (AvaSmallPanel* portrait = AvaSmallPanel::Of(*world)) portrait->UpdateView(appearance);
}

void RegisterPlayerUpdates() {
    // The step matters: once the new state is stored, the previous level would equal the new one
    // and OnLevel would always return early. The views are updated in the later step, when the
    // profile already holds the new state.
    UpdateHandlers::Add<FAvaUpdate>(OnLevel, UpdateStep::Before);
    UpdateHandlers::Add<FAvaUpdate>(OnPlayerState, UpdateStep::Stored);
    UpdateHandlers::Add<FUserInfo>(OnUser, UpdateStep::Stored);
    SessionReset::Add(AvatarController::ForgetLevelUps);
}

} // namespace KorvelithGo
