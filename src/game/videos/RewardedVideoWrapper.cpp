#include "game/videos/RewardedVideoWrapper.h"

#include "phone/RewardedAds.h"
#include "protocol/messages/FRewardedVideoUpdate.h"

namespace KorvelithGo {
namespace {

phone::RewardedAds& Service() {
    return phone::Get<phone::RewardedAds>();
}

} // namespace

std::string RewardedVideoWrapper::AdErrorArgs::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Message", Message, "Code", Code);
}

RewardedVideoWrapper::RewardedVideoWrapper(Ptr<FRewardedVideoUpdate> info) : _info(std::move(info)) {}

AdsProvider RewardedVideoWrapper::Provider() const {
    return _info->provider;
}

bool RewardedVideoWrapper::KnownProvider() const {
    if (_info->provider == AdsProvider::ADMOB || _info->provider == AdsProvider::TEST_PROVIDER) return true;
    if (OnWarning) OnWarning(fmt::format("Unknown AdsProvider: {0}", int(_info->provider)));
    return false;
}

bool RewardedVideoWrapper::UpdateAvatarVideoState(const Ptr<FRewardedVideoUpdate>& update) {
    if (update->provider != _info->provider || update->source != _info->source) return false;
    _info = update;
    return true;
}

bool RewardedVideoWrapper::IsInitialized() const {
    if (!KnownProvider()) return false;
    return _info->provider == AdsProvider::TEST_PROVIDER || initializationFinished;
}

void RewardedVideoWrapper::Initialize() {
    if (!KnownProvider()) return;
    if (_info->provider == AdsProvider::TEST_PROVIDER || initializationFinished) {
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
    if (Service().CanRequestAds()) StartService();
}

void RewardedVideoWrapper::StartService() {
    if (initializationRequested.exchange(true)) return;
    Service().Initialize([this, self = shared_from_this()] {
        initializationFinished = true;
        if (OnInitialized) OnInitialized();
    });
}

void RewardedVideoWrapper::LoadAd() {
    if (!KnownProvider()) return;
    if (_info->provider == AdsProvider::TEST_PROVIDER) {
        if (OnAdLoaded) OnAdLoaded(_info->source);
        return;
    }
    _ad.reset();
    const std::string unit = _info->source;
    Service().Load(unit, [this, self = shared_from_this(), unit](std::shared_ptr<phone::RewardedAd> ad,
                                                                 std::optional<phone::AdError> error) {
        if (!ad) {
            const phone::AdError reason = error.value_or(phone::AdError{});
            const AdErrorArgs args{reason.message, reason.code};
            if (OnWarning) OnWarning("Rewarded ad failed to load an ad with error : " + args.ToString());
            if (OnAdFailedToLoad) OnAdFailedToLoad(args);
            return;
        }
        _ad = std::move(ad);
        if (OnAdLoaded) OnAdLoaded(unit);
    });
}

bool RewardedVideoWrapper::Show() {
    if (!KnownProvider()) return true;
    if (_info->provider == AdsProvider::TEST_PROVIDER) {
        if (OnWarning) OnWarning("Show video for test provider called");
        return true;
    }
    if (!_ad || !_ad->CanShow()) {
        if (OnWarning) OnWarning("RewardedAd not ready");
        return false;
    }
    // The advert holds these, so they must not hold the wrapper.
    const auto raise = [weak = weak_from_this()](std::function<void()> RewardedVideoWrapper::* event) {
        return [weak, event] {
            if (const auto self = weak.lock(); self && (*self).*event) ((*self).*event)();
        };
    };
    _ad->onOpened = raise(&RewardedVideoWrapper::OnAdStarted);
    _ad->onClicked = raise(&RewardedVideoWrapper::OnAdClicked);
    _ad->onClosed = raise(&RewardedVideoWrapper::OnAdClosed);
    _ad->onFailedToShow = [weak = weak_from_this()](phone::AdError error) {
        if (const auto self = weak.lock(); self && self->OnAdFailedToDisplay)
            self->OnAdFailedToDisplay({error.message, error.code});
    };
    const auto rewarded = raise(&RewardedVideoWrapper::OnAdRewarded);
    _ad->Show([rewarded](std::string, double) { rewarded(); });
    return true;
}

} // namespace KorvelithGo
