/*
 * Shows how many golden rewards the player has out of the limit, and explains them when pressed.
 * It follows avatar updates from creation to destruction, and hides itself at zero until
 * SetVisible takes over.
 */
#include "game/quests/GoldenRewardIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

void GoldenRewardIcon::OnCreate() {
    Object().GetOrAdd<Button>().onClick.AddListener(Bind(this, [] {
        FadeNotification::Show(LocalizationManager::GetLocalizedValue("key.rewarded_video.reward.golden_gold.tooltip"));
    }));
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &GoldenRewardIcon::OnAvaUpdate));
    // Fills the counter at once, without waiting for the next update.
    OnAvaUpdate(UserProfile::avaUpdate);
}

void GoldenRewardIcon::OnDestroy() {
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &GoldenRewardIcon::OnAvaUpdate));
}

void GoldenRewardIcon::SetVisible(bool value) {
    // From here on updates change only the counter, for instance to "3/5", and no longer the
    // visibility.
    _autoVisible = false;
    Object().SetActive(value);
}

void GoldenRewardIcon::OnAvaUpdate(const Ptr<FAvaUpdate>& player) {
    if (_autoVisible) Object().SetActive(player->goldenRewardCount > 0);
    counterText->SetText(fmt::format("{}/{}", player->goldenRewardCount, player->goldenRewardLimit));
}

} // namespace KorvelithGo
