/*
 * Shows the offer of a rewarded video and turns the player's choice into a request to the video
 * manager. `ShowDialog` picks the picture, button and text by the reward's id and keeps the server
 * parameter. `ShowRewardedVideo` combines these with a placement and starts `WatchRewardedVideo`,
 * which other dialogs use as well. That routine runs apart from the dialog, so hiding the dialog
 * does not stop it. Declining sends a status and runs `onCancel`.
 */
#include "game/videos/RewardedVideoDialogPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/videos/RewardedVideoManager.h"
#include "protocol/messages/FBuildingRequest.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/LocalizationManager.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

bool VideoReady() {
    return RewardedVideoManager::i && RewardedVideoManager::i->IsReady();
}

void NotReady() {
    FadeNotification::ShowError(Localized("key.rewarded_video.error.not_ready"));
}

// The extras are positional: caller and branch must agree on index and type. A missing index or
// another type throws, since both `at` and `std::get` check.
template <class T>
T ExtraAt(const Reward& reward, size_t index) {
    return std::get<T>(reward.Extra.at(index));
}

/// The place that a reward is for: the arena's building, or the server's own reference for it when there is no
/// building (an encounter's id, say). Neither is no parameter.
RewardParam ReferenceAt(const Reward& reward, size_t index) {
    const RewardExtra& extra = reward.Extra.at(index);
    if (const auto* text = std::get_if<std::string>(&extra)) return text->empty() ? RewardParam() : RewardParam(*text);
    const Ptr<FBuildingRequest>& building = std::get<Ptr<FBuildingRequest>>(extra);
    return building ? RewardParam(building) : RewardParam();
}

} // namespace

// Names the spot in the game for the reward's log text. An id without a spot of its own stays
// recognisable: "duel" gives "unresolved_duel".
std::string RewardedVideoDialogPanel::getPlacement(std::string_view rewardId) {
    if (rewardId == Reward::RADAR_EXTENSION) return "radar";
    if (rewardId == Reward::FREE_SPIN) return "pillar";
    if (rewardId == Reward::INCUBATOR) return "egg_list";
    if (rewardId == Reward::FOOD) return "catch_bag";
    return "unresolved_" + std::string(rewardId);
}

// Hides all the parts that depend on the reward. `ShowDialog` relies on this, because its branches
// only switch parts on and would otherwise add to those of the previous offer.
void RewardedVideoDialogPanel::ClearImages() {
    for (const Ref<GameObject>& part : {radarImage, freeSpinImage, eggsImage, watchButton, watchButtonLarge, duelImage,
                                        arenaDefenceCpImage, arenaAttackCpImage, arenaHonorImage})
        part->SetActive(false);
    templateImage->Object().SetActive(false);
}

void RewardedVideoDialogPanel::ShowDialog(Reward reward, Action onWatch, TexturePtr rewardImage) {
    if (!VideoReady()) return NotReady();
    // An absent callback becomes an empty action, so the field can be called in either case.
    _onWatch = onWatch ? std::move(onWatch) : Action([] {});
    // Cleared because several branches set no parameter, and that of the previous offer would go
    // out with this one.
    _rewardParam = {};
    Object().MoveToFront();
    ClearImages();
    const std::string& id = reward.Id;
    title->SetText(Localized("key.reward." + id + ".title"));
    const std::string standard = "key.reward." + id + ".desc";
    // Extra 0 is the number on the picture, so 30 shows as "+30"; extra 1 is the count in the
    // description.
    if (id == Reward::RADAR_EXTENSION) {
        radarImage->SetActive(true);
        radarText->SetText(fmt::format("+{}", ExtraAt<int>(reward, 0)));
        watchButton->SetActive(true);
        description->SetText(LocalizedCount(standard, ExtraAt<int>(reward, 1), ExtraAt<int>(reward, 1)));
    } else if (id == Reward::FREE_SPIN || id == Reward::DUEL) {
        (id == Reward::DUEL ? duelImage : freeSpinImage)->SetActive(true);
        watchButton->SetActive(true);
        description->SetText(Localized(standard));
    } else if (id == Reward::FOOD) {
        templateImage->Object().SetActive(true);
        templateImage->SetTexture(std::move(rewardImage));
        _rewardParam = ExtraAt<std::string>(reward, 0);
        watchButton->SetActive(true);
        description->SetText(Localized(standard));
    } else if (id == Reward::INCUBATOR) {
        // Extras in order: the parameter text, the choice between the two descriptions, and the
        // two numbers of the label, so 2 and 5 show as "2/5".
        eggsImage->SetActive(true);
        _rewardParam = ExtraAt<std::string>(reward, 0);
        watchButtonLarge->SetActive(true);
        watchButtonLargeLabel->SetText(fmt::format("{}/{}", ExtraAt<int>(reward, 2), ExtraAt<int>(reward, 3)));
        description->SetText(Localized(ExtraAt<bool>(reward, 1) ? "key.reward.infinite_incubator_distance.desc.h"
                                                                : "key.reward.infinite_incubator_distance.desc.km"));
    } else if (id == Reward::DEFENDER_CP_BUFF) {
        arenaDefenceCpImage->SetActive(true);
        _rewardParam = ReferenceAt(reward, 0);
        watchButtonLarge->SetActive(true);
        watchButtonLargeLabel->SetText(fmt::format("{}/{}", ExtraAt<int>(reward, 1), ExtraAt<int>(reward, 2)));
        description->SetText(Localized(standard));
    } else if (id == Reward::ATTACKER_CP_BUFF || id == Reward::ARENA_PRESTIGE_BUFF) {
        (id == Reward::ATTACKER_CP_BUFF ? arenaAttackCpImage : arenaHonorImage)->SetActive(true);
        if (id == Reward::ATTACKER_CP_BUFF) attackText->SetText("+30%");
        // The encounter passes its id, the arena its building.
        _rewardParam = ReferenceAt(reward, 0);
        watchButton->SetActive(true);
        description->SetText(Localized(standard));
    }
    // Moved only here, because `id` refers into `reward` and the branches above still read it.
    _reward = std::move(reward);
    Show();
}

// Readiness is tested again, as the offer may have stood open for a while since its own test. One
// of the two answers is given on either path, when the caller passed `onAnswer`.
Routine WatchRewardedVideo(RewardInfo reward, Action onWatch, Callback<void(bool)> onAnswer) {
    if (!VideoReady()) {
        Log::i("Skip SHOW rewarded video: not ready");
        NotReady();
        if (onAnswer) onAnswer(false);
        co_return;
    }
    if (onWatch) onWatch();
    // Makes `IsReady` false, so no second offer opens meanwhile. The manager enables videos again
    // when the server has replied to a status.
    RewardedVideoManager::i->SetVideoEnabled(false);
    co_await WaitForSeconds(0);
    // The agreement goes out with the manager's reward of the moment, which is none after a load.
    RewardedVideoManager::i->SendStatus(RewardedVideoStatus::SHOW_REWARDED_VIDEO_USER_AGREE);
    RewardedVideoManager::i->ShowRewardedVideoAd(std::move(reward));
    if (onAnswer) onAnswer(true);
}

void RewardedVideoDialogPanel::ShowRewardedVideo() {
    Log::d("RewardedVideoDialogPanel ShowRewardedVideo start");
    // Empty until an offer has been shown; then there is nothing to watch and the dialog just
    // closes.
    if (_reward) {
        RewardInfo info{_reward->Id, _rewardParam, getPlacement(_reward->Id)};
        SmartCoroutine::StartGlobal(WatchRewardedVideo(std::move(info), _onWatch, nullptr));
    }
    ClearImages();
    Hide();
}

void RewardedVideoDialogPanel::CancelRewardVideo() {
    if (RewardedVideoManager::i)
        RewardedVideoManager::i->SendStatus(RewardedVideoStatus::SHOW_REWARDED_VIDEO_USER_DISAGREE);
    // Runs a copy, since the callback may hide this dialog, and hiding clears `onCancel` while it
    // would still be running.
    if (Action cancel = onCancel) cancel();
    ClearImages();
    Hide();
}

void RewardedVideoDialogPanel::HideDialog() {
    ClearImages();
    Hide();
}

void RewardedVideoDialogPanel::OnHide() {
    // Keeps the cancel action of one offer from running for the next.
    onCancel = nullptr;
}

} // namespace KorvelithGo
