// Rewarded videos on the desktop: the consent and privacy questions are sheets, and a video is a sheet that plays a
// short simulated advert. Every answer comes from a thread of its own, as a real service's may.
#pragma once

#include "phone/RewardedAds.h"

#include <mutex>
#include <vector>

namespace phone {

class DesktopRewardedAds : public RewardedAds {
public:
    /// How the next shown video goes; the sheet's choices set it, and a driver may too.
    /// In the order of the sheet's choices.
    enum class Ending { Watched, Clicked, FailedToShow, ClosedEarly };

    /// The service has no advert to give.
    bool noFill = false;
    /// The reward arrives after the close notice, as some networks send it.
    bool rewardAfterClose = false;
    /// What the game asked, in order: "consent", "initialize", "load UNIT", "show".
    std::vector<std::string> asked;

    void RequestConsentInfoUpdate(bool underAgeOfConsent, AdAnswer onAnswer) override;
    void LoadAndShowConsentFormIfRequired(AdAnswer onDismissed) override;
    bool CanRequestAds() const override;
    bool PrivacyOptionsRequired() const override { return true; }
    void ShowPrivacyOptionsForm(AdAnswer onDismissed) override;
    /// Obtained once the question is answered, whichever the answer; Required before.
    ConsentStatus GetConsentStatus() const override;
    void Initialize(std::function<void()> onComplete) override;
    void Load(const std::string& adUnit, OnLoaded onLoaded) override;

    /// Whether the player has answered the consent question, and how.
    std::optional<bool> consent;

private:
    void Ask(std::string what);
    void AskConsent(std::string title, AdAnswer onDismissed);

    mutable std::mutex _lock;
    std::vector<AdAnswer> _awaitingConsent; ///< the dismissals of the consent form that is up
};

} // namespace phone
