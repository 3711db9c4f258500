/*
 * Plugs the profile feature into the game: its views, the handler of the rate-us message, and the
 * developer key that toggles the settings' dev mode.
 */
#include "game/profile/Register.h"

#include "game/profile/ProfileViews.h"
#include "game/profile/rateus/RateUsController.h"
#include "game/profile/settings/SettingsPanel.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FRateUsUpdate.h"
#include "shell/GameContext.h"

namespace KorvelithGo {
namespace {

/// Dropped when no dialog may open now: the server asks again another time.
void OnRateUs(const Ptr<FRateUsUpdate>& update) {
    if (!GameContext::i || !GameContext::i->CanShowSuddenDialog()) return;
    GameContext::i->FlashingPanelChange([update] {
        // The panel change may run this later, so the lambda holds its own pointer to the update
        // and tests the context again.
        if (GameContext::i) GameContext::i->RateUsController().Show(update);
    });
}

void OnFirstScene(GameContext& context) {
    context.onDeveloperKey.AddListener([] { SettingsPanel::ToggleDevMode(); });
}

} // namespace

void RegisterProfile() {
    RegisterNicknameViews();
    RegisterJournalViews();
    RegisterSettingsViews();
    RegisterRateUsViews();
    RegisterDebugViews();
    RegisterInfoViews();
    RegisterMentorshipViews();
    RegisterProfileScreenViews();
    RegisterBuddyViews();
    UpdateHandlers::Add<FRateUsUpdate>(OnRateUs);
    // The key's listener needs a GameContext to attach to, so it is added when the first scene
    // hands one over.
    GameContext::onFirstScene.AddListener(OnFirstScene);
}

} // namespace KorvelithGo
