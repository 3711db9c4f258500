/*
 * Keeps one rewarded advert loaded, shows it on request and reports each step of its life to the
 * server. An avatar update with video options creates the wrapper around the advert service. The
 * wrapper's notices may arrive on other threads, so they only change `Shared` and queue records
 * under its lock. `OnFrame` drains that queue on the main thread, where `Process` dispatches
 * events, tells the player and sends statuses. A closed or failed advert leads to the next load,
 * and every load gets a new impression id that ties its records together.
 */
#include "game/videos/RewardedVideoManager.h"

#include "engine/format/DateTime.h"
#include "game/videos/ATTrackingManager.h"
#include "game/videos/RewardedVideoResults.h"
#include "game/videos/RewardedVideoWrapper.h"
#include "phone/RewardedAds.h"
#include "protocol/messages/FAvaUpdate.h"
#include "protocol/messages/FBuildingRequest.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FRewardedVideoUpdate.h"
#include "protocol/messages/FUpdate.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/dialogs/EulaDialog.h"
#include "shell/dialogs/FadeNotification.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

using enum RewardedVideoStatus;

bool MapLoaded() {
    return GameContext::i && GameContext::i->world && GameContext::i->world->IsLoaded();
}

/// Whether starting the videos puts a question to the player: the advertiser's consent, or the terms of use.
bool StartAsks() {
    const phone::ConsentStatus consent = phone::Get<phone::RewardedAds>().GetConsentStatus();
    return consent == phone::ConsentStatus::Required || consent == phone::ConsentStatus::Unknown ||
           !EulaDialog::Accepted();
}

/// The player agreed to a video and waits for it: when none comes, or it ends without its bonus, they are told.
void TellPlayer(const char* key) {
    FadeNotification::ShowError(LocalizationManager::GetLocalizedValue(key));
}

/// Such a question waits for the bare map, as every dialog that opens on its own does: on a first start it would
/// cover the safety notice, the welcome or the first catch, and take the tap or the throw meant for them. A refresh
/// after that starts the videos.
bool MayStartNow() {
    // `MapLoaded` comes first because it also proves that `GameContext::i` exists, which the last
    // test dereferences.
    return MapLoaded() && (!StartAsks() || GameContext::i->CanShowSuddenDialog());
}

} // namespace

// What the service's threads do

void RewardedVideoManager::Shared::Record(RewardedVideoStatus newState, bool ofShownVideo) {
    // Takes the lock itself, so the callers here release theirs before calling.
    const std::scoped_lock hold(lock);
    // A late notice of the video that was shown leaves the state of the load that followed it alone.
    if (!ofShownVideo || shownImpressionId == impressionId) state = newState;
    // Example: advert A is shown and closed, and the load of B has begun. A late REWARDED is still
    // queued under A with A's reward, while the state stays at B's LOADING.
    statesToProcess.push_back(ofShownVideo ? RewardState{newState, shownImpressionId, shownReward}
                                           : RewardState{newState, impressionId, reward});
    statesToProcessChanged = true;
}

// Callbacks queue their text here, and `Drain` writes it on the main thread. It also raises the
// changed flag, so a frame with nothing but text counts as one with news.
void RewardedVideoManager::Shared::Log(bool warning, std::string text) {
    const std::scoped_lock hold(lock);
    logs.emplace_back(warning, std::move(text));
    statesToProcessChanged = true;
}

std::string RewardedVideoManager::Shared::NewImpressionId() {
    // Two 64-bit numbers in the usual 8-4-4-4-12 form: 0x0123456789ABCDEF and 0x0011223344556677
    // give 01234567-89ab-cdef-0011-223344556677. The generator is shared, so the caller holds the
    // lock.
    const uint64_t high = random(), low = random();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", uint32_t(high >> 32), uint32_t(high >> 16) & 0xFFFF,
                       uint32_t(high) & 0xFFFF, uint32_t(low >> 48), low & 0xFFFFFFFFFFFF);
}

// False once the wrapper has been replaced or reset, which is how late notices of an old one are
// recognised.
bool RewardedVideoManager::Shared::IsCurrent(const RewardedVideoWrapper* candidate) {
    const std::scoped_lock hold(lock);
    return wrapper.get() == candidate;
}

// Static and given the shared state, because the wrapper's callbacks call it without a manager at
// hand.
void RewardedVideoManager::LoadRewardedVideo(const std::shared_ptr<Shared>& shared) {
    std::shared_ptr<RewardedVideoWrapper> wrapper;
    {
        const std::scoped_lock hold(shared->lock);
        // Copied under the lock and used outside it, so that the wrapper stays alive during the
        // load and its notices can take the lock themselves.
        wrapper = shared->wrapper;
    }
    if (!wrapper || !wrapper->IsInitialized()) {
        shared->Log(false, "Skip LOAD rewarded video: not initialized");
        return;
    }
    {
        // The new id must be in place before LOADING is recorded, or that record would count for
        // the previous advert. The reward belongs to the previous one too, and stays empty until a
        // video is shown.
        const std::scoped_lock hold(shared->lock);
        shared->impressionId = shared->NewImpressionId();
        shared->reward.reset();
    }
    shared->Record(LOADING, false);
    wrapper->LoadAd();
}

void RewardedVideoManager::Attach(const std::shared_ptr<Shared>& shared, RewardedVideoWrapper& wrapper) {
    // A weak pointer, because the shared state owns the wrapper and the wrapper owns these
    // callbacks: a strong one would close the circle and keep both alive. `self` serves only for
    // comparison and is not dereferenced.
    const std::weak_ptr<Shared> weak = shared;
    const RewardedVideoWrapper* self = &wrapper;
    // Each notice of a wrapper that is no longer the manager's is dropped.
    const auto on = [weak, self](std::function<void(Shared&, const std::shared_ptr<Shared>&)> effect) {
        return [weak, self, effect] {
            if (const auto shared = weak.lock(); shared && shared->IsCurrent(self)) effect(*shared, shared);
        };
    };
    wrapper.OnInitialized = on([](Shared& s, auto&) { s.Record(INITIALIZATION_FINISHED, false); });
    wrapper.OnAdLoaded = [ready = on([](Shared& s, auto&) { s.Record(READY, false); })](const std::string&) {
        ready();
    };
    wrapper.OnAdFailedToLoad = [weak, self](const RewardedVideoWrapper::AdErrorArgs& error) {
        const auto shared = weak.lock();
        if (!shared || !shared->IsCurrent(self)) return;
        shared->Log(true, "Failed to load rewarded video: " + error.ToString());
        shared->Record(LOAD_ERROR, false);
    };
    wrapper.OnAdStarted = on([](Shared& s, auto&) {
        // A repeated notice of the start is dropped, so the server hears of it once; the click
        // below is treated alike.
        if (s.state != STARTED) s.Record(STARTED, true);
    });
    wrapper.OnAdFailedToDisplay = [weak, self](const RewardedVideoWrapper::AdErrorArgs& error) {
        const auto shared = weak.lock();
        if (!shared || !shared->IsCurrent(self)) return;
        shared->Log(true, "Failed to display rewarded video: " + error.ToString());
        {
            // Only a flag is set here; `Drain` tells the player, on the main thread.
            const std::scoped_lock hold(shared->lock);
            shared->failedToShow = true;
        }
        // The advert that failed is dead; the next one is loaded.
        LoadRewardedVideo(shared);
    };
    wrapper.OnAdClicked = on([](Shared& s, auto&) {
        if (s.state != CLICKED) s.Record(CLICKED, true);
    });
    wrapper.OnAdRewarded = on([](Shared& s, auto&) { s.Record(REWARDED, true); });
    wrapper.OnAdClosed = on([](Shared& s, const std::shared_ptr<Shared>& shared) {
        // In LOADING the next advert is already on its way, as after a failed display, and a
        // second load would discard its impression id. In CLOSED the notice is a repeat.
        if (s.state == LOADING || s.state == CLOSED) return;
        // Recorded before the load, which replaces the impression id and the state.
        s.Record(CLOSED, true);
        LoadRewardedVideo(shared);
    });
    // Does nothing but log, so it is not tested against the current wrapper.
    wrapper.OnWarning = [weak](std::string text) {
        if (const auto shared = weak.lock()) shared->Log(true, std::move(text));
    };
}

// The main thread

void RewardedVideoManager::OnCreate() {
    i = this;
    _shared->random.seed(std::random_device()());
    // It outlives every account, so the reset keeps these.
    EventBus::AVATAR_UPDATE.SubscribeForProcess(Bind(this, &RewardedVideoManager::OnAvatarChanged));
    EventBus::PRIVACY_OPTIONS_CHANGED.SubscribeForProcess(Bind(this, &RewardedVideoManager::ForceReloadRewardedAd));
}

// With the wrapper reset, `IsCurrent` fails for the notices that still come in from it.
void RewardedVideoManager::OnDestroy() {
    EventBus::AVATAR_UPDATE.Unsubscribe(Bind(this, &RewardedVideoManager::OnAvatarChanged));
    EventBus::PRIVACY_OPTIONS_CHANGED.Unsubscribe(Bind(this, &RewardedVideoManager::ForceReloadRewardedAd));
    const std::scoped_lock hold(_shared->lock);
    _shared->wrapper.reset();
}

// Needs both a loaded advert and no status of a watched video outstanding, which is what
// `_videoEnabled` tracks.
bool RewardedVideoManager::IsReady() const {
    return _videoEnabled && _shared->state == READY;
}

void RewardedVideoManager::SetVideoEnabled(bool enabled) {
    _videoEnabled = enabled;
    EventBus::REWARDED_VIDEO_READY.Dispatch(enabled && _shared->state == READY);
}

// Starts the videos, or switches them to another provider. An update that comes too early is
// simply ignored: the state is unchanged, so a later one tries again.
void RewardedVideoManager::OnAvatarChanged(const Ptr<FAvaUpdate>& player) {
    const Ptr<FRewardedVideoUpdate> update = player->rewardedVideoUpdate;
    if (!update || update->options.empty() || !MayStartNow()) return;
    std::shared_ptr<RewardedVideoWrapper> wrapper;
    {
        const std::scoped_lock hold(_shared->lock);
        wrapper = _shared->wrapper;
    }
    // Already started with this provider, so the many updates of a session do not restart it.
    if (_shared->state != NOT_INITIALIZED && wrapper && wrapper->Provider() == update->provider) return;
    _shared->state = INITIALIZATION_STARTED;
    // The existing wrapper may take the new data over itself; only when it returns false is a new
    // one made.
    if (wrapper && wrapper->UpdateAvatarVideoState(update)) return;

    wrapper = std::make_shared<RewardedVideoWrapper>(update);
    // Callbacks first, then publication, then `Initialize`. Notices sent before the wrapper is the
    // current one would be dropped by `IsCurrent`.
    Attach(_shared, *wrapper);
    {
        const std::scoped_lock hold(_shared->lock);
        _shared->wrapper = wrapper;
    }
    StartRoutine(CleanStatusIfTroubles(wrapper));
    ATTrackingManager::RequestTrackingAuthorization([wrapper] { wrapper->Initialize(); });
}

void RewardedVideoManager::ForceReloadRewardedAd(const bool&) {
    std::shared_ptr<RewardedVideoWrapper> wrapper;
    {
        const std::scoped_lock hold(_shared->lock);
        wrapper = _shared->wrapper;
    }
    if (wrapper) wrapper->LoadAd();
}

// The impression and reward are kept a second time as those of the shown video, since the next
// load overwrites the current ones while notices of this video may still arrive.
void RewardedVideoManager::ShowRewardedVideoAd(RewardInfo reward) {
    std::shared_ptr<RewardedVideoWrapper> wrapper;
    {
        const std::scoped_lock hold(_shared->lock);
        _shared->reward = reward;
        _shared->shownImpressionId = _shared->impressionId;
        _shared->shownReward = std::move(reward);
        wrapper = _shared->wrapper;
    }
    // With no advert that it could show, a new one is loaded rather than keeping the dead one.
    if (wrapper && wrapper->Show()) return;
    TellPlayer("key.rewarded_video.error.not_shown");
    if (wrapper) LoadRewardedVideo(_shared);
}

void RewardedVideoManager::OnFrame() {
    {
        const std::scoped_lock hold(_shared->lock);
        if (!_shared->wrapper) return;
    }
    Drain();
}

// Swaps the queues out under the lock and works on them after releasing it, so that callbacks are
// not held up and `Process` can reach `SendStatus`, which takes the lock again.
void RewardedVideoManager::Drain() {
    std::list<RewardState> taken;
    std::vector<std::pair<bool, std::string>> logs;
    bool changed = false, failedToShow = false;
    {
        const std::scoped_lock hold(_shared->lock);
        changed = std::exchange(_shared->statesToProcessChanged, false);
        failedToShow = std::exchange(_shared->failedToShow, false);
        taken.swap(_shared->statesToProcess);
        logs.swap(_shared->logs);
    }
    for (const auto& [warning, text] : logs)
        warning ? Log::w(text) : Log::d(text);
    if (failedToShow) TellPlayer("key.rewarded_video.error.not_shown");
    if (changed) {
        for (const RewardState& record : taken)
            Process(record);
        // A frame with news never retries; the retry below needs a quiet frame whose last
        // processed record was LOAD_ERROR.
        return;
    }
    if (_lastProcessedState != LOAD_ERROR || !UserProfile::avaUpdate->rewardedVideoUpdate) return;
    // The seconds component of the time since the error, not the whole of it.
    const int64_t elapsed = engine::DateTime::LocalNow().Milliseconds() - _lastErrorTime;
    // 9,999 ms gives 9 and waits, 10,000 ms gives 10 and loads. After 65 s the component is 5
    // again, so a check at that moment waits until 70 s. The load queues LOADING, which ends the
    // retries once it is processed.
    if ((elapsed / 1000) % 60 >= 10) LoadRewardedVideo(_shared);
}

// Handles one record in the order in which it was queued. The impression and reward come from the
// record, not from the shared state, which may already belong to the next advert.
void RewardedVideoManager::Process(const RewardState& record) {
    const std::string rewardId = record.reward ? record.reward->id : "";
    Log::d(fmt::format("RewardedVideoManager: processing impressionId {}, rewardId {}, state {}", record.impressionId,
                       rewardId, EnumName(record.state)));
    if (record.state == LOAD_ERROR) _lastErrorTime = engine::DateTime::LocalNow().Milliseconds();
    if (record.state == INITIALIZATION_FINISHED) StartRoutine(ShowEulaDialogAndLoadRewardedAd());
    // Tests the state before this record: whatever follows a READY announces that the advert is no
    // longer on offer.
    if (_lastProcessedState == READY)
        EventBus::REWARDED_VIDEO_READY.Dispatch(false);
    else if (record.state == READY)
        EventBus::REWARDED_VIDEO_READY.Dispatch(true);
    if (rewardId == "radar_extension" && (record.state == STARTED || record.state == CLOSED))
        RadarVideoInProgress.Invoke(record.state == STARTED);
    // Remembered by impression, so that a bonus for one video does not count for the next.
    if (record.state == REWARDED) _rewardedImpressionId = record.impressionId;
    // The bonus may be reported after the closing, so its absence here is not yet final; the
    // routine looks again two seconds later.
    if (record.state == CLOSED && record.reward && _rewardedImpressionId != record.impressionId)
        StartRoutine(TellIfClosedUnrewarded(record.impressionId));
    SendStatus(record.impressionId, record.reward ? std::optional(record.reward->id) : std::nullopt, record.state,
               record.reward ? record.reward->param : RewardParam());
    // Set last, because the READY test above needs the previous value.
    _lastProcessedState = record.state;
}

// Reports for the current impression, with whatever reward is set at the moment. Both are copied
// under the lock and sent after it is released.
void RewardedVideoManager::SendStatus(RewardedVideoStatus status) {
    std::string impression;
    std::optional<RewardInfo> reward;
    {
        const std::scoped_lock hold(_shared->lock);
        impression = _shared->impressionId;
        reward = _shared->reward;
    }
    SendStatus(impression, reward ? std::optional(reward->id) : std::nullopt, status,
               reward ? reward->param : RewardParam());
}

void RewardedVideoManager::SendStatus(std::optional<std::string> impressionId, std::optional<std::string> rewardId,
                                      RewardedVideoStatus status, RewardParam param) {
    Log::d(fmt::format("RewardedVideoManager SendStatus {0} for reward {1} with param {2}", EnumName(status),
                       rewardId.value_or(""), ParamText(param)));
    // The status is captured because the reply's handling depends on what was reported.
    const auto onReply = Bind(this, [this, status](Ptr<FRewardedVideoResult> result) { OnReported(status, result); });
    const auto onFail = [](Ptr<FServiceError> error) { FadeNotification::ShowError(error); };
    // The building's call takes no null: a reward without its building goes with no parameter.
    if (const auto* building = std::get_if<Ptr<FBuildingRequest>>(&param); building && *building) {
        Services::player.RewardedVideoStatusParamForBuilding(impressionId, rewardId, status, *building)
            .RetryOnTryAgainLaterError(10)
            .OnSuccess(onReply)
            .OnFail(onFail);
        return;
    }
    const auto* text = std::get_if<std::string>(&param);
    Services::player
        .RewardedVideoStatusParam(impressionId, rewardId, status, text ? std::optional(*text) : std::nullopt)
        .RetryOnTryAgainLaterError(10)
        .OnSuccess(onReply)
        .OnFail(onFail);
}

void RewardedVideoManager::OnReported(RewardedVideoStatus status, const Ptr<FRewardedVideoResult>& result) {
    // Ends the pause that `WatchRewardedVideo` began, on the reply to any status. What follows
    // applies to a granted bonus alone.
    SetVideoEnabled(true);
    if (status != REWARDED || !result) return;
    if (result->rewardedVideoUpdate) {
        // Stored before the event, so that listeners reading the profile find the new counts.
        UserProfile::avaUpdate->rewardedVideoUpdate = result->rewardedVideoUpdate;
        EventBus::REWARD_UPDATE.Dispatch(result);
    }
    if (result->update) result->update->OnServerUpdate();
    ShowRewardedVideoResult(result);
}

Routine RewardedVideoManager::ShowEulaDialogAndLoadRewardedAd() {
    co_await WaitForSeconds(0.1);
    EulaDialog::ShowDialog(false);
    LoadRewardedVideo(_shared);
}

// The id is taken by value, as the record it came from is gone when the wait ends.
Routine RewardedVideoManager::TellIfClosedUnrewarded(std::string impressionId) {
    co_await WaitForSeconds(2);
    if (_rewardedImpressionId != impressionId) TellPlayer("key.rewarded_video.error.closed_early");
}

// A watchdog for an initialization that never reports back. If the state has moved on within 30
// seconds it does nothing.
Routine RewardedVideoManager::CleanStatusIfTroubles(std::shared_ptr<RewardedVideoWrapper> wrapper) {
    co_await WaitForSeconds(30);
    if (_shared->state != INITIALIZATION_STARTED) co_return;
    Log::w("Rewarded video provider is not initialized after 30 sec, force revert state");
    {
        const std::scoped_lock hold(_shared->lock);
        // Compared first, since another wrapper may have taken its place during the wait. Once
        // reset, late notices of this one are dropped.
        if (_shared->wrapper == wrapper) _shared->wrapper.reset();
    }
    // Lets the next avatar update start over with a new wrapper.
    _shared->state = NOT_INITIALIZED;
}

} // namespace KorvelithGo
