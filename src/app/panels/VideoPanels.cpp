// The session root's getters of the video offers and their results.

#include "game/videos/ReturnRunAwayCreatureRewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoPanel.h"
#include "game/videos/RewardedVideoResults.h"
#include "shell/GameContext.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {

// Every method here is named exactly like the type it returns. Within its body the bare name means
// the method, so each template argument says `class`.
RewardedVideoDialogPanel& GameContext::RewardedVideoDialogPanel() {
    return GetPanel<class RewardedVideoDialogPanel>(Prefabs::ui.rewardedVideoDialogPanel);
}

ReturnRunAwayCreatureRewardedVideoDialogPanel& GameContext::ReturnRunAwayCreatureRewardedVideoDialogPanel() {
    return GetPanel<class ReturnRunAwayCreatureRewardedVideoDialogPanel>(
        Prefabs::ui.returnRunAwayCreatureRewardedVideoDialogPanel);
}

RewardedVideoPanel& GameContext::RewardedVideoPanel() {
    return GetPanel<class RewardedVideoPanel>(Prefabs::ui.rewardedVideoPanel);
}

// This result and the one below have separate types and separate prefabs, so a caller has to
// choose the getter that fits the reward.
RewardedVideoResultPanel& GameContext::RewardedVideoResultPanel() {
    return GetPanel<class RewardedVideoResultPanel>(Prefabs::ui.rewardedVideoResultPanel);
}

// Takes its own prefab, and shares nothing with RewardedVideoResultPanel() here but the call to
// GetPanel.
RewardedVideoCpBuffResultPanel& GameContext::RewardedVideoCpBuffResultPanel() {
    return GetPanel<class RewardedVideoCpBuffResultPanel>(Prefabs::ui.rewardedVideoCpBuffResultPanel);
}

} // namespace KorvelithGo
