// The advertising service that shows rewarded videos, with its consent forms. Every answer may arrive on a thread of
// the service's own, so a caller's callbacks must be safe to run there.
#pragma once

#include "phone/Phone.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace phone {

struct AdError {
    int code = -1;
    std::string message = "UNKNOWN";
};

using AdAnswer = std::function<void(std::optional<AdError>)>;

/// One loaded video. The notifications are set before `Show`.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(std::function<void(std::string type, double amount)> onReward) = 0;

    std::function<void()> onOpened, onClicked, onClosed;
    std::function<void(AdError)> onFailedToShow;
};

/// What the service knows of the player's consent to personalised adverts.
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class RewardedAds : public Facility {
public:
    using OnLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    virtual void RequestConsentInfoUpdate(bool underAgeOfConsent, AdAnswer onAnswer) = 0;
    /// Answers at once when no form is required.
    virtual void LoadAndShowConsentFormIfRequired(AdAnswer onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    /// Whether the player must be offered the privacy options.
    virtual bool PrivacyOptionsRequired() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual void ShowPrivacyOptionsForm(AdAnswer onDismissed) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void Load(const std::string& adUnit, OnLoaded onLoaded) = 0;
};

} // namespace phone
