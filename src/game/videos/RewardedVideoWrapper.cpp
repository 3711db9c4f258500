/*
 * Takes a rewarded advert from consent to reward: Initialize gathers consent and starts the
 * phone's service, LoadAd fetches an advert and stores it, and Show presents it with its events
 * routed to the wrapper's handlers. Answers come later in callbacks, so shared fields are copied
 * or swapped under a lock that is released before a handler or the service is called. The test
 * provider bypasses the service: it counts as initialized and loaded at once, and Show only logs.
 * The service's start is shared by the wrappers of the process through static flags and a waiting
 * list.
 */
#include "game/videos/RewardedVideoWrapper.h"

#include "phone/RewardedAds.h"
#include "protocol/messages/FRewardedVideoUpdate.h"

namespace KorvelithGo {
namespace {

phone::RewardedAds& Service() {
    return phone::Get<phone::RewardedAds>();
}

} // namespace

// Message "No fill" with Code 3 reads "Message: No fill, Code: 3".
std::string RewardedVideoWrapper::AdErrorArgs::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Message", Message, "Code", Code);
}

RewardedVideoWrapper::RewardedVideoWrapper(Ptr<FRewardedVideoUpdate> info) : _info(std::move(info)) {}

// Hands out a copy of the pointer, so a caller keeps reading one description even if an update
// replaces it meanwhile.
Ptr<FRewardedVideoUpdate> RewardedVideoWrapper::Info() const {
    const std::scoped_lock hold(_lock);
    return _info;
}

AdsProvider RewardedVideoWrapper::Provider() const {
    return Info()->provider;
}

bool RewardedVideoWrapper::KnownProvider(const FRewardedVideoUpdate& info) const {
    if (info.provider == AdsProvider::ADMOB || info.provider == AdsProvider::TEST_PROVIDER) return true;
    if (OnWarning) OnWarning(fmt::format("Unknown AdsProvider: {0}", int(info.provider)));
    return false;
}

bool RewardedVideoWrapper::UpdateAvatarVideoState(const Ptr<FRewardedVideoUpdate>& update) {
    const std::scoped_lock hold(_lock);
    // Compared and replaced under one lock. Since the source cannot change here, an advert already
    // loaded still matches the description; a refused update leaves everything as it was.
    if (update->provider != _info->provider || update->source != _info->source) return false;
    _info = update;
    return true;
}

bool RewardedVideoWrapper::IsInitialized() const {
    const Ptr<FRewardedVideoUpdate> info = Info();
    if (!KnownProvider(*info)) return false;
    // The flag belongs to the process, so a new wrapper can be initialized before its own
    // Initialize is called.
    return info->provider == AdsProvider::TEST_PROVIDER || initializationFinished;
}

void RewardedVideoWrapper::Initialize() {
    const Ptr<FRewardedVideoUpdate> info = Info();
    if (!KnownProvider(*info)) return;
    // This answer comes before Initialize returns, so OnInitialized must be set beforehand.
    if (info->provider == AdsProvider::TEST_PROVIDER || initializationFinished) {
        if (OnInitialized) OnInitialized();
        return;
    }
    const auto failed = [this](const phone::AdError& error) {
        if (OnWarning)
            OnWarning(fmt::format("Failed to gather consent: code={0}, message={1}", error.code, error.message));
    };
    Service().RequestConsentInfoUpdate(
        false, [this, self = shared_from_this(), failed](std::optional<phone::AdError> error) {
            if (error) return failed(*error);
            Service().LoadAndShowConsentFormIfRequired([this, self, failed](std::optional<phone::AdError> formError) {
                if (formError) return failed(*formError);
                if (Service().CanRequestAds()) StartService();
            });
        });
    // Consent that is already known can allow adverts before the request is answered. Both paths
    // may reach StartService, where `_serviceAsked` lets only the first through.
    if (Service().CanRequestAds()) StartService();
}

void RewardedVideoWrapper::StartService() {
    // The service starts once for the process, and each adapter asks once. One that asks after it began, as one made
    // again while the consent was still being read, hears when it has finished, or at once when it already has.
    if (_serviceAsked.exchange(true)) return;
    bool start = false;
    {
        // Checking the flag and joining the list share a lock with the finishing callback, so no
        // wrapper can miss the end. If A and B ask in turn, A gets `start` true and B returns to
        // wait.
        const std::scoped_lock hold(starting);
        if (!initializationFinished) {
            waitingForService.push_back(weak_from_this());
            start = !initializationRequested.exchange(true);
            if (!start) return;
        }
    }
    if (!start) {
        if (OnInitialized) OnInitialized();
        return;
    }
    Service().Initialize([] {
        std::vector<std::weak_ptr<RewardedVideoWrapper>> waiting;
        {
            const std::scoped_lock hold(starting);
            initializationFinished = true;
            // Swapping the list out lets the handlers run without `starting` held, so they may
            // call back into a wrapper.
            waiting.swap(waitingForService);
        }
        for (const auto& asked : waiting)
            if (const auto wrapper = asked.lock(); wrapper && wrapper->OnInitialized) wrapper->OnInitialized();
    });
}

void RewardedVideoWrapper::LoadAd() {
    const Ptr<FRewardedVideoUpdate> info = Info();
    if (!KnownProvider(*info)) return;
    if (info->provider == AdsProvider::TEST_PROVIDER) {
        if (OnAdLoaded) OnAdLoaded(info->source);
        return;
    }
    std::shared_ptr<phone::RewardedAd> previous;
    {
        const std::scoped_lock hold(_lock);
        // From here until the new advert arrives, Show finds none and returns false.
        previous = std::move(_ad);
    }
    previous.reset(); // outside the lock: whoever still shows it keeps it
    const std::string unit = info->source;
    Service().Load(unit, [this, self = shared_from_this(), unit](std::shared_ptr<phone::RewardedAd> ad,
                                                                 std::optional<phone::AdError> error) {
        if (!ad) {
            const phone::AdError reason = error.value_or(phone::AdError{});
            const AdErrorArgs args{reason.message, reason.code};
            if (OnWarning) OnWarning("Rewarded ad failed to load an ad with error : " + args.ToString());
            if (OnAdFailedToLoad) OnAdFailedToLoad(args);
            return;
        }
        {
            const std::scoped_lock hold(_lock);
            _ad = std::move(ad);
        }
        if (OnAdLoaded) OnAdLoaded(unit);
    });
}

// An unknown or test provider gives true, so false means only that the advert was absent or not
// ready.
bool RewardedVideoWrapper::Show() {
    std::shared_ptr<phone::RewardedAd> ad;
    Ptr<FRewardedVideoUpdate> info;
    {
        const std::scoped_lock hold(_lock);
        ad = _ad;
        info = _info;
    }
    if (!KnownProvider(*info)) return true;
    if (info->provider == AdsProvider::TEST_PROVIDER) {
        if (OnWarning) OnWarning("Show video for test provider called");
        return true;
    }
    // This copy keeps the advert while a load on the service's thread replaces it.
    if (!ad || !ad->CanShow()) {
        if (OnWarning) OnWarning("RewardedAd not ready");
        return false;
    }
    // The advert holds these, so they must not hold the wrapper.
    const auto raise = [weak = weak_from_this()](std::function<void()> RewardedVideoWrapper::* event) {
        return [weak, event] {
            if (const auto self = weak.lock(); self && (*self).*event) ((*self).*event)();
        };
    };
    ad->onOpened = raise(&RewardedVideoWrapper::OnAdStarted);
    ad->onClicked = raise(&RewardedVideoWrapper::OnAdClicked);
    ad->onClosed = raise(&RewardedVideoWrapper::OnAdClosed);
    ad->onFailedToShow = [weak = weak_from_this()](phone::AdError error) {
        if (const auto self = weak.lock(); self && self->OnAdFailedToDisplay)
            self->OnAdFailedToDisplay({error.message, error.code});
    };
    const auto rewarded = raise(&RewardedVideoWrapper::OnAdRewarded);
    ad->Show([rewarded](std::string, double) { rewarded(); });
    return true;
}

} // namespace KorvelithGo
