/*
 * Offers a video for a creature that ran away and reports the player's choice to the caller.
 * `ShowDialog` stores the creature and the callback; then either `ShowRewardedVideo` passes the
 * callback on to the shared watch routine, or `CancelRewardVideo` answers false itself.
 */
#include "game/videos/ReturnRunAwayCreatureRewardedVideoDialogPanel.h"

#include "game/videos/Reward.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoManager.h"
#include "protocol/messages/FCatchingCreature.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void ReturnRunAwayCreatureRewardedVideoDialogPanel::ShowDialog(Ptr<FCatchingCreature> creature, OnWatch onWatch) {
    if (!RewardedVideoManager::i || !RewardedVideoManager::i->IsReady()) {
        FadeNotification::ShowError(LocalizationManager::GetLocalizedValue("key.rewarded_video.error.not_ready"));
        // The catching scene waits for an answer before it lets the player leave.
        if (onWatch) onWatch(false);
        return;
    }
    _creature = std::move(creature);
    _onWatch = std::move(onWatch);
    Object().MoveToFront();
    Show();
}

void ReturnRunAwayCreatureRewardedVideoDialogPanel::Answer(bool watches) {
    // The callback is taken out of the field before it runs, so a second call finds nothing and
    // does nothing.
    if (OnWatch answer = std::exchange(_onWatch, nullptr)) answer(watches);
}

void ReturnRunAwayCreatureRewardedVideoDialogPanel::ShowRewardedVideo() {
    Log::d("RewardedVideoDialogPanel ShowRewardedVideo start");
    // Without a creature the parameter is an empty text, not an absent one.
    RewardInfo reward{Reward::CATCH_RUN_AWAY_CREATURE, _creature ? _creature->id : "", "catch_scene"};
    // The answer must reach the caller even when this dialog is gone by then.
    const auto answer = [onWatch = std::exchange(_onWatch, nullptr)](bool watches) {
        if (onWatch) onWatch(watches);
    };
    // Run globally because the dialog hides right away, while the routine still has to wait a
    // frame.
    SmartCoroutine::StartGlobal(WatchRewardedVideo(std::move(reward), nullptr, answer));
    Hide();
}

void ReturnRunAwayCreatureRewardedVideoDialogPanel::CancelRewardVideo() {
    if (RewardedVideoManager::i)
        RewardedVideoManager::i->SendStatus(RewardedVideoStatus::SHOW_REWARDED_VIDEO_USER_DISAGREE);
    Answer(false);
    Hide();
}

} // namespace KorvelithGo
