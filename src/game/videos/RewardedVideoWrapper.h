// The thin adapter over the phone's advertising service, for the provider that the server names. Its notifications
// may come on the service's own thread, and a load may be started there; every member can be called from any thread.
#pragma once

#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace phone {
class RewardedAd;
struct AdError;
} // namespace phone

namespace KorvelithGo {

class RewardedVideoWrapper : public std::enable_shared_from_this<RewardedVideoWrapper> {
public:
    struct AdErrorArgs {
        std::string Message;
        int Code = -1;
        std::string ToString() const;
    };

    /// Held by a shared pointer: the service's answers keep it while they run.
    explicit RewardedVideoWrapper(Ptr<FRewardedVideoUpdate> info);

    /// Takes `update` when it names the same provider and source.
    bool UpdateAvatarVideoState(const Ptr<FRewardedVideoUpdate>& update);
    bool IsInitialized() const;
    void Initialize();
    void LoadAd();
    /// False when the service had no advert it could show, which is then logged.
    bool Show();
    AdsProvider Provider() const;

    std::function<void()> OnInitialized, OnAdStarted, OnAdClosed, OnAdClicked, OnAdRewarded;
    std::function<void(const std::string& adUnit)> OnAdLoaded;
    std::function<void(const AdErrorArgs&)> OnAdFailedToLoad, OnAdFailedToDisplay;
    /// A warning to log on the main thread.
    std::function<void(std::string)> OnWarning;

private:
    void StartService();
    /// The description as it is now, and whether it names a provider that this adapter knows.
    Ptr<FRewardedVideoUpdate> Info() const;
    bool KnownProvider(const FRewardedVideoUpdate& info) const;

    /// Guards `_info` and `_ad`, which the main thread and the service's threads both read and replace. It is held for
    /// no call into the service or out to a handler, which may answer on another thread that needs it.
    mutable std::mutex _lock;
    Ptr<FRewardedVideoUpdate> _info;
    std::shared_ptr<phone::RewardedAd> _ad;
    std::atomic<bool> _serviceAsked = false;

    // For the whole process: one initialization of the service.
    static inline std::atomic<bool> initializationFinished = false, initializationRequested = false;
    /// Guards the adapters that wait for the service's one initialization, and its finishing.
    static inline std::mutex starting;
    static inline std::vector<std::weak_ptr<RewardedVideoWrapper>> waitingForService;
};

} // namespace KorvelithGo
