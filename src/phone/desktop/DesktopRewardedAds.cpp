/*
 * Simulates an advert service: questions and videos are put up through DesktopSheets, and the
 * game's callbacks run on short-lived threads that the caller waits for. Consent is held both in
 * the `consent` member and in a stored setting. CanRequestAds reads the member alone, so in a new
 * run it stays false until LoadAndShowConsentFormIfRequired copies the setting over or a form is
 * answered, even while GetConsentStatus already says Obtained.
 */
#include "phone/desktop/DesktopRewardedAds.h"

#include "engine/storage/Settings.h"
#include "phone/desktop/DesktopSheets.h"

#include <thread>

namespace phone {
namespace {

/// The answer lasts, as a phone's consent does.
constexpr std::string_view consentKey = "SimulatedAdvertConsent";

/// On a thread of the service's own, as a real one answers. It is waited for, so that a run stays the same run.
void FromServiceThread(std::function<void()> answer) {
    // Callers capture their locals by reference, which works only because join returns after the
    // answer has run. An answer must not need a lock that the waiting thread holds, or neither
    // would go on.
    std::thread(std::move(answer)).join();
}

class SimulatedAd final : public RewardedAd, public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(DesktopRewardedAds& service) : _service(service) {}

    bool CanShow() const override { return !_shown; }

    void Show(std::function<void(std::string, double)> onReward) override {
        // Set before the sheet is up, so CanShow turns false even if the advert then fails to
        // show.
        _shown = true;
        Get<DesktopSheets>().Present({
            .title = "phone.advert.title",
            .text = "phone.advert.text",
            .choices = {"phone.advert.watched", "phone.advert.clicked", "phone.advert.failed", "phone.advert.closed"},
            // The advert lasts until its video has ended, though a new load replaces it meanwhile.
            .onAnswer = [self = shared_from_this(),
                         onReward](size_t choice) { self->End(DesktopRewardedAds::Ending(choice), onReward); },
        });
    }

private:
    void End(DesktopRewardedAds::Ending ending, const std::function<void(std::string, double)>& onReward) {
        using enum DesktopRewardedAds::Ending;
        // Read once, before any callback can change the flag, so that the reward is neither paid
        // twice nor lost.
        const bool lateReward = _service.rewardAfterClose;
        FromServiceThread([&] {
            if (ending == FailedToShow) {
                if (onFailedToShow) onFailedToShow({3, "The advert could not be shown"});
                return;
            }
            // Clicked gives onOpened, onClicked, onReward, onClosed; with a late reward the last
            // two swap. ClosedEarly gives only onOpened and onClosed.
            if (onOpened) onOpened();
            if (ending == Clicked && onClicked) onClicked();
            const bool rewarded = ending != ClosedEarly;
            if (rewarded && !lateReward) onReward("coins", 1);
            if (onClosed) onClosed();
            if (rewarded && lateReward) onReward("coins", 1);
        });
    }

    DesktopRewardedAds& _service;
    bool _shown = false;
};

} // namespace

void DesktopRewardedAds::Ask(std::string what) {
    const std::scoped_lock lock(_lock);
    asked.push_back(std::move(what));
}

void DesktopRewardedAds::RequestConsentInfoUpdate(bool, AdAnswer onAnswer) {
    Ask("consent");
    FromServiceThread([&] { onAnswer(std::nullopt); });
}

void DesktopRewardedAds::AskConsent(std::string title, AdAnswer onDismissed) {
    // A form that is still up is not put up a second time: whoever asks meanwhile waits for its answer.
    {
        const std::scoped_lock lock(_lock);
        _awaitingConsent.push_back(std::move(onDismissed));
        if (_awaitingConsent.size() > 1) return;
    }
    // The answer may come inside Present and takes _lock itself, so the lock has to be released by
    // now.
    Get<DesktopSheets>().Present({
        .title = std::move(title),
        .text = "phone.consent.text",
        .choices = {"phone.consent.given", "phone.consent.refused"},
        .onAnswer =
            [this](size_t choice) {
                // Choice 0 is a yes. Declining gives the last choice, 1, so the back key is stored
                // as a refusal.
                consent = choice == 0;
                engine::Settings::SetInt(consentKey, *consent ? 1 : 0);
                std::vector<AdAnswer> dismissed;
                {
                    // Emptied under the lock but called after it, since a dismissal may ask for
                    // the form again, which takes _lock and needs an empty list to present.
                    const std::scoped_lock lock(_lock);
                    dismissed.swap(_awaitingConsent);
                }
                for (const AdAnswer& onDismissed : dismissed)
                    FromServiceThread([&] { onDismissed(std::nullopt); });
            },
    });
}

void DesktopRewardedAds::LoadAndShowConsentFormIfRequired(AdAnswer onDismissed) {
    // HasKey tells a question never answered from a stored refusal, as GetInt would give 0 for
    // both.
    if (!consent && engine::Settings::HasKey(consentKey)) consent = engine::Settings::GetInt(consentKey, 0) == 1;
    if (consent) {
        FromServiceThread([&] { onDismissed(std::nullopt); });
        return;
    }
    AskConsent("phone.consent.title", std::move(onDismissed));
}

bool DesktopRewardedAds::CanRequestAds() const {
    return consent.has_value();
}

void DesktopRewardedAds::ShowPrivacyOptionsForm(AdAnswer onDismissed) {
    AskConsent("phone.privacy.title", std::move(onDismissed));
}

ConsentStatus DesktopRewardedAds::GetConsentStatus() const {
    return consent || engine::Settings::HasKey(consentKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void DesktopRewardedAds::Initialize(std::function<void()> onComplete) {
    Ask("initialize");
    FromServiceThread(std::move(onComplete));
}

void DesktopRewardedAds::Load(const std::string& adUnit, OnLoaded onLoaded) {
    Ask("load " + adUnit);
    std::shared_ptr<RewardedAd> ad;
    if (!noFill) ad = std::make_shared<SimulatedAd>(*this);
    FromServiceThread([&] {
        if (ad)
            onLoaded(ad, std::nullopt);
        else
            onLoaded(nullptr, AdError{3, "No fill"});
    });
}

} // namespace phone
