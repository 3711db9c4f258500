/*
 * Drives the two panels of the bonus machine, the one that casts a charge and the one that takes a
 * bonus. The first follows the avatar updates on the event bus while it is enabled, and derives
 * its balance and its button from them. Both send a request to the service, switch their buttons
 * off meanwhile, and feed the reply into the shared player state, from where the rest of the game
 * learns of it.
 */
#include "game/videos/BonusMachine.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/videos/RewardedVideoResults.h"
#include "protocol/UpdateHandlers.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUpdate.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"

namespace KorvelithGo {

// With 2 charges, a time left of -1 passes and 5 fails; without a charge the time does not matter.
bool BonusMachinePanel::CanActivate(const FAvaUpdate& player) {
    return player.bonusMachineChargesLeft >= 1 && player.bonusMachineBuffTimeLeft < 0;
}

// The subscription brings only later updates, so the panel is filled once by hand from the
// profile.
void BonusMachinePanel::OnEnable() {
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &BonusMachinePanel::OnAvatarUpdate));
    OnAvatarUpdate(UserProfile::avaUpdate);
}

void BonusMachinePanel::OnDisable() {
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &BonusMachinePanel::OnAvatarUpdate));
}

void BonusMachinePanel::OnAvatarUpdate(const Ptr<FAvaUpdate>& player) {
    BalanceText->SetText(
        LocalizationManager::GetLocalizedValue("key.item.bonus_machine.balance", player->bonusMachineChargesLeft));
    ActivateButton->SetInteractable(CanActivate(*player));
}

void BonusMachinePanel::ActivateBonusMachine() {
    // Switched off before the request leaves, so that a second tap cannot spend another charge
    // while the first is under way.
    ActivateButton->SetInteractable(false);
    Services::Item.UseBonusMachine()
        .OnSuccess([](Ptr<FAvaUpdate> player) {
            // Goes through the common handler rather than changing this panel directly.
            UpdateHandlers::Handle(player);
            FadeNotification::Show(LocalizationManager::GetLocalizedValue("key.bonus_machine.castDone"));
        })
        .OnFail([](Ptr<FServiceError> error) {
            const bool running = error->cause == "ITEM_COOLDOWN";
            FadeNotification::ShowError(LocalizationManager::GetLocalizedValue(running ? "key.bonus_machine.activated"
                                                                                       : "key.bonus_machine.none"));
        });
}

void BonusMachineTakeRewardPanel::SetUsable(bool usable) {
    TakeOneButton->SetInteractable(usable);
    TakeAllButton->SetInteractable(usable);
}

void BonusMachineTakeRewardPanel::Show(std::string rewardId) {
    _rewardId = std::move(rewardId);
    title->SetText(LocalizationManager::GetLocalizedValue("key.rewarded_video.reward." + _rewardId + ".title"));
    SetUsable(true);
    Object().SetActive(true);
    Object().MoveToFront();
}

void BonusMachineTakeRewardPanel::Close() {
    Object().SetActive(false);
}

void BonusMachineTakeRewardPanel::ConsumeBonusMachineReward(bool takeAll) {
    SetUsable(false);
    // The reply may come after the panel is gone, so the callback holds a reference that it tests
    // before closing. Everything else in it works without the panel.
    Services::player.ConsumeBonusMachineReward(_rewardId, takeAll)
        .OnSuccess([panel = Ref<BonusMachineTakeRewardPanel>(*this)](Ptr<FRewardedVideoResult> result) {
            if (result->rewardedVideoUpdate) {
                // The profile is changed before the event, so listeners that read it see the new
                // state.
                UserProfile::avaUpdate->rewardedVideoUpdate = result->rewardedVideoUpdate;
                EventBus::REWARD_UPDATE.Dispatch(result);
            }
            if (result->update) result->update->OnServerUpdate();
            if (GameContext::i) GameContext::i->RewardedVideoResultPanel().ShowRewardedVideoResult(result);
            if (panel) panel->Close();
        })
        .OnFail([](Ptr<FServiceError> error) { FadeNotification::ShowError(error); });
}

} // namespace KorvelithGo
