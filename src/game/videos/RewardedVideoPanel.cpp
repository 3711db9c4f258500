/*
 * Turns the video offers in the player's state into a button, a list and its rows, and carries a
 * tap on a row through to a bonus. Avatar updates drive the button, reward results refill the
 * list, and readiness events only switch the rows' buttons on or off. A row holds a pointer to its
 * offer, not a copy, so a count raised after a watch shows wherever that same offer is read. The
 * order is: the list fills a row through SetData, the row asks for consent, and a coroutine then
 * starts the video.
 */
#include "game/videos/RewardedVideoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "game/videos/BonusMachine.h"
#include "game/videos/RewardedVideoManager.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FRewardedVideoOption.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/resources/Sprites.h"
#include "shell/widgets/TextTimer.h"
#include "shell/widgets/Tooltip.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {
namespace {

using enum RewardedVideoStatus;

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

bool VideoReady() {
    return RewardedVideoManager::i && RewardedVideoManager::i->IsReady();
}

// Goes by the time left in the player's state, not by the timer that the panel shows.
bool BonusMachineRuns() {
    return UserProfile::avaUpdate->bonusMachineBuffTimeLeft > 0;
}

// Takes both arguments by value, because the coroutine outlives the dialog callback that starts
// it. The offer stays alive through its pointer, while the row may be gone by the end and is
// tested before use.
Routine WatchForBonus(Ref<RewardedVideoItem> row, Ptr<FRewardedVideoOption> option) {
    // Tested again although the row has tested it before asking: the video may have been lost
    // while the dialog waited for an answer.
    if (!VideoReady()) {
        Log::i("Skip SHOW rewarded video: not ready");
        FadeNotification::ShowError(Localized("key.rewarded_video.error.not_ready"));
        co_return;
    }
    RewardedVideoManager::i->SetVideoEnabled(false);
    co_await WaitForSeconds(0);
    RewardedVideoManager::i->SendStatus(SHOW_REWARDED_VIDEO_USER_AGREE);
    Log::d("RewardedVideoItem ShowRewardedVideoAd start");
    RewardedVideoManager::i->ShowRewardedVideoAd({option->rewardId, {}, "bonus_list"});
    // Counted at once, without waiting for a result, so the row moves from 1/3 to 2/3, or from 2/3
    // to its timer, as soon as the video is requested.
    ++option->watchedToday;
    if (row) row->UpdateUI();
}

} // namespace

// The button

void RewardedVideoButton::ShowRewardedVideoPanel() {
    // The report needs the manager, the list does not: without one the panel still opens, with no
    // video ready.
    if (RewardedVideoManager::i)
        RewardedVideoManager::i->SendStatus(VideoReady() ? OPEN_BONUSES_REWARDED_VIDEO_READY
                                                         : OPEN_BONUSES_REWARDED_VIDEO_NOT_READY);
    GameContext::i->RewardedVideoPanel().Show();
}

void RewardedVideoButton::OnCreate() {
    // Subscribed for its whole life, so that once hidden for lack of offers it comes back with them.
    EventBus::AVATAR_UPDATE.Subscribe(Bind(this, &RewardedVideoButton::OnAvatarChanged));
}

void RewardedVideoButton::OnStart() {
    // A button already on the object keeps its own click action; the listener goes only on a
    // button added here.
    if (!Object().TryGet<Button>()) Object().Add<Button>().onClick.AddListener([] { ShowRewardedVideoPanel(); });
    // Paints from the current state, as the next avatar update may be some time away.
    OnAvatarChanged(UserProfile::avaUpdate);
}

void RewardedVideoButton::OnDestroy() {
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &RewardedVideoButton::OnAvatarChanged));
}

// An update without video data leaves the button as it was, while one with an empty list hides it.
// The shine runs until the offers have been viewed, a flag that the panel sets when it opens.
void RewardedVideoButton::OnAvatarChanged(const Ptr<FAvaUpdate>& player) {
    const Ptr<FRewardedVideoUpdate> update = player->rewardedVideoUpdate;
    if (!update) return;
    Object().SetActive(!update->options.empty());
    if (update->options.empty()) return;
    if (Shine* shine = Object().TryGet<Shine>()) {
        if (update->optionsViewed)
            shine->Stop();
        else
            shine->Play();
    }
    UpdateButtonInfo(*update);
}

// The first offer with this reward supplies the text, such as 2/5 for two of five watched. If no
// offer matches, the counter is hidden, so that no old count stays on the button.
void RewardedVideoButtonWithCounter::UpdateButtonInfo(const FRewardedVideoUpdate& videoUpdate) {
    if (!counter) return;
    for (const Ptr<FRewardedVideoOption>& option : videoUpdate.options)
        if (option->rewardId == rewardId) {
            counter->SetActive(true);
            counterText->SetText(fmt::format("{}/{}", option->watchedToday, option->dailyLimit));
            return;
        }
    counter->SetActive(false);
}

// The list

void RewardedVideoPanel::OnEnable() {
    const Ptr<FAvaUpdate>& player = UserProfile::avaUpdate;
    if (!player->rewardedVideoUpdate) return;
    // Set in the shared state before the dispatch, so that the buttons listening to it find the
    // offers viewed and stop shining.
    player->rewardedVideoUpdate->optionsViewed = true;
    EventBus::AVATAR_UPDATE.Dispatch(player);
    // Wraps the current state as a result, so that opening the list and receiving a result fill
    // the rows by the same path.
    UpdateItems(New<FRewardedVideoResult>(player->rewardedVideoUpdate));
    EventBus::REWARD_UPDATE.Subscribe(Bind(this, &RewardedVideoPanel::UpdateItems));
    UpdateBonusMachineBuffView();
}

void RewardedVideoPanel::OnDisable() {
    EventBus::REWARD_UPDATE.Unsubscribe(Bind(this, &RewardedVideoPanel::UpdateItems));
}

void RewardedVideoPanel::RebuildFromCurrent() {
    UpdateItems(New<FRewardedVideoResult>(UserProfile::avaUpdate->rewardedVideoUpdate));
}

void RewardedVideoPanel::UpdateItems(const Ptr<FRewardedVideoResult>& result) {
    // A result or a state without offers leaves the rows as they are.
    if (!result->rewardedVideoUpdate) return;
    std::vector<Ptr<FRewardedVideoOption>> daily;
    for (const Ptr<FRewardedVideoOption>& option : result->rewardedVideoUpdate->options)
        if (option->type == RewardBehaviorType::DAILY) daily.push_back(option);
    GameObjectEx::MakeChildren(*itemsList, int(daily.size()), itemTemplate);
    emptyNote->SetActive(daily.empty());
    for (size_t index = 0; index < daily.size(); ++index) {
        // The expiry action must be set before SetData, which hands it to the row's timer. Only
        // the first row rebuilds the list; the others get an empty action, so timers that end
        // together do not each rebuild it.
        auto& row = itemsList->Child(int(index)).Get<RewardedVideoItem>();
        row.onTimerExpire = index == 0 ? Action(Bind(this, &RewardedVideoPanel::RebuildFromCurrent)) : Action();
        row.SetData(daily[index], bonusMachineTakeRewardPanel.Get());
    }
}

void RewardedVideoPanel::UpdateBonusMachineBuffView() {
    const int64_t left = UserProfile::avaUpdate->bonusMachineBuffTimeLeft;
    bonusMachineBuff->SetActive(left > 0);
    if (left > 0) bonusMachineTimer->Init(float(left), Bind(this, [this] { bonusMachineBuff->SetActive(false); }));
}

void RewardedVideoPanel::ShowBonusMachinePanel() {
    bonusMachinePanel->SetActive(true);
}

void RewardedVideoPanel::HideBonusMachinePanel() {
    bonusMachinePanel->SetActive(false);
    // Reads the time left again, so that an effect gained while the machine was open appears in
    // the list.
    UpdateBonusMachineBuffView();
}

void RewardedVideoPanel::ShowBonusMachineBuffTooltip() {
    if (Tooltip* tooltip = bonusMachineBuff->FindInChildren<Tooltip>(Search::IncludeInactive))
        tooltip->Show(Localized("key.buff.tooltip.BONUS_MACHINE"));
}

// A row

void RewardedVideoItem::SetData(Ptr<FRewardedVideoOption> option, BonusMachineTakeRewardPanel* panel) {
    _rewardedVideoOption = std::move(option);
    // Without a panel the row keeps an empty reference, and a tap while the bonus machine runs
    // then shows nothing.
    _bonusMachineTakeRewardPanel =
        panel ? Ref<BonusMachineTakeRewardPanel>(*panel) : Ref<BonusMachineTakeRewardPanel>();
    UpdateUI();
}

void RewardedVideoItem::UpdateUI() {
    const FRewardedVideoOption& option = *_rewardedVideoOption;
    icon->SetTexture(Sprites::GetRewardedVideoOption("reward_" + option.rewardId));
    title->SetText(Localized("key.rewarded_video.reward." + option.rewardId + ".title"));
    description->SetText(Localized("key.rewarded_video.reward." + option.rewardId + ".description"));
    // With 3 of 5 watched the row shows 3/5; with 5 of 5 it shows the time until the offer
    // refreshes instead.
    const bool left = option.watchedToday < option.dailyLimit;
    counterBg->SetActive(left);
    timerBg->SetActive(!left);
    if (left)
        counterText->SetText(fmt::format("{}/{}", option.watchedToday, option.dailyLimit));
    else
        timer->Init(float(option.refreshTimeLeft), onTimerExpire);
    Object().SetActive(true);
    // Needed even when readiness has not changed, since the new count may have used up the offer.
    OnRewardedVideoReady(VideoReady());
}

// A running bonus machine stands in for a loaded video, but lifts neither the daily limit nor a
// server error. With no video ready and the machine running, 1/3 is usable and 3/3 is not.
bool RewardedVideoItem::Usable(bool ready) const {
    const FRewardedVideoOption& option = *_rewardedVideoOption;
    return (ready || BonusMachineRuns()) && option.watchedToday < option.dailyLimit && !option.errorKey;
}

void RewardedVideoItem::OnRewardedVideoReady(const bool& ready) {
    // A row can be enabled, and hear this event, before it has been given an offer.
    if (!_rewardedVideoOption) return;
    const bool usable = Usable(ready);
    rewardedVideoButton->SetInteractable(usable);
    disabledCover->SetActive(!usable);
}

void RewardedVideoItem::OnEnable() {
    EventBus::REWARDED_VIDEO_READY.Subscribe(Bind(this, &RewardedVideoItem::OnRewardedVideoReady));
    // Catches up with changes of readiness that went unheard while the row was disabled.
    OnRewardedVideoReady(VideoReady());
}

void RewardedVideoItem::OnDisable() {
    EventBus::REWARDED_VIDEO_READY.Unsubscribe(Bind(this, &RewardedVideoItem::OnRewardedVideoReady));
}

void RewardedVideoItem::ShowRewardedVideo() {
    const FRewardedVideoOption& option = *_rewardedVideoOption;
    // The order of the cases matters: a refused offer is turned down first, then the bonus machine
    // goes ahead of a video, so the player is not asked to watch one needlessly. An error from the
    // server takes precedence over the daily limit message.
    if (option.errorKey || option.watchedToday >= option.dailyLimit) {
        FadeNotification::ShowError(
            Localized(option.errorKey.value_or("key.rewarded_video.error.daily_limit_reached")));
    } else if (BonusMachineRuns()) {
        if (_bonusMachineTakeRewardPanel) _bonusMachineTakeRewardPanel->Show(option.rewardId);
    } else if (VideoReady()) {
        // The callbacks hold the row and the offer themselves, as the row may be destroyed or
        // given another offer before the player answers. The coroutine is started globally, so it
        // does not hang on the row's life.
        ModalDialog::Show(
            Localized("key.rewarded_video.confirm"),
            [row = Ref<RewardedVideoItem>(*this), offer = _rewardedVideoOption] {
                SmartCoroutine::StartGlobal(WatchForBonus(row, offer));
            },
            [] {
                if (RewardedVideoManager::i) RewardedVideoManager::i->SendStatus(SHOW_REWARDED_VIDEO_USER_DISAGREE);
            });
    } else {
        FadeNotification::ShowError(Localized("key.rewarded_video.error.not_ready"));
    }
}

} // namespace KorvelithGo
