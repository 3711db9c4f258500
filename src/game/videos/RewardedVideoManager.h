// The one state machine behind every rewarded video: it starts the provider that the server names, loads a video,
// shows it for a reward, and reports each step to the server. The service records its steps from any thread; the
// frame drains them on the main thread. It lasts as long as the process, and keeps its subscriptions across a reset.
#pragma once

#include "engine/core/Component.h"
#include "game/videos/RewardInfo.h"
#include "util/Prelude.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

namespace KorvelithGo {

class RewardedVideoWrapper;

class RewardedVideoManager final : public Component {
public:
    static inline Ref<RewardedVideoManager> i;

    bool IsReady() const;
    /// Also tells REWARDED_VIDEO_READY whether a video can be shown now.
    void SetVideoEnabled(bool enabled);
    void ShowRewardedVideoAd(RewardInfo reward);
    void SendStatus(std::optional<std::string> impressionId, std::optional<std::string> rewardId,
                    RewardedVideoStatus status, RewardParam param);
    /// With the current impression and reward.
    void SendStatus(RewardedVideoStatus status);
    RewardedVideoStatus State() const { return _shared->state; }

    /// True when a radar extension's video starts, false when it closes.
    Event<bool> RadarVideoInProgress;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    /// One recorded change of state, with the video that it belongs to.
    struct RewardState {
        RewardedVideoStatus state;
        std::string impressionId;
        std::optional<RewardInfo> reward;
    };

    /// What the service's threads and the main thread share; one lock guards all but `state`.
    struct Shared {
        std::mutex lock;
        std::list<RewardState> statesToProcess;
        bool statesToProcessChanged = false;
        std::vector<std::pair<bool, std::string>> logs; ///< warnings, and debug lines, to log on the main thread
        std::string impressionId;
        std::optional<RewardInfo> reward;
        /// The impression and reward of the video on the screen, which its own notices report.
        std::string shownImpressionId;
        std::optional<RewardInfo> shownReward;
        std::shared_ptr<RewardedVideoWrapper> wrapper;
        bool failedToShow = false; ///< the video that the player agreed to watch never came on the screen
        std::mt19937_64 random;
        std::atomic<RewardedVideoStatus> state = RewardedVideoStatus::NOT_INITIALIZED;

        void Record(RewardedVideoStatus state, bool ofShownVideo);
        void Log(bool warning, std::string text);
        std::string NewImpressionId();
        /// From the current wrapper only: a dropped or replaced one is not listened to.
        bool IsCurrent(const RewardedVideoWrapper* wrapper);
    };

    void OnAvatarChanged(const Ptr<FAvaUpdate>& player);
    void ForceReloadRewardedAd(const bool& changed);
    static void LoadRewardedVideo(const std::shared_ptr<Shared>& shared);
    static void Attach(const std::shared_ptr<Shared>& shared, RewardedVideoWrapper& wrapper);
    void Drain();
    void Process(const RewardState& record);
    void OnReported(RewardedVideoStatus status, const Ptr<FRewardedVideoResult>& result);
    Routine ShowEulaDialogAndLoadRewardedAd();
    Routine CleanStatusIfTroubles(std::shared_ptr<RewardedVideoWrapper> wrapper);
    /// Some networks reward a video only after it has closed, so a close waits a moment for its reward.
    Routine TellIfClosedUnrewarded(std::string impressionId);

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    bool _videoEnabled = true;
    RewardedVideoStatus _lastProcessedState = RewardedVideoStatus::NOT_INITIALIZED;
    int64_t _lastErrorTime = 0;        ///< ms of the local clock, stamped as the drain meets the error
    std::string _rewardedImpressionId; ///< the last video whose reward the drain has met
};

} // namespace KorvelithGo
