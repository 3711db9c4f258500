// The adapter's loaded advert is read on the main thread while a load on the advertising service's thread replaces it,
// as it does when a video closes and the next one is asked for at once.
#include "game/videos/RewardedVideoWrapper.h"
#include "phone/RewardedAds.h"
#include "protocol/messages/FRewardedVideoUpdate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace KorvelithGo {
namespace {

/// Whether each advert still lives, and what was done with it.
struct Probe {
    std::atomic<int> made = 0, shown = 0;
    /// An advert was destroyed while the game was asking it whether it can be shown.
    std::atomic<bool> lostWhileAsked = false;
};

class ProbeAd final : public phone::RewardedAd {
public:
    ProbeAd(Probe& probe, std::function<void()> whileAsked)
        : _probe(probe), _whileAsked(std::move(whileAsked)), _destroyed(std::make_shared<std::atomic<bool>>(false)) {
        ++probe.made;
    }
    ~ProbeAd() override { *_destroyed = true; }

    bool CanShow() const override {
        // Read before the service runs: once this advert is destroyed, nothing of it may be touched.
        const std::shared_ptr<std::atomic<bool>> destroyed = _destroyed;
        Probe& probe = _probe;
        if (_whileAsked) _whileAsked();
        if (*destroyed) {
            probe.lostWhileAsked = true;
            return false;
        }
        return true;
    }

    void Show(std::function<void(std::string, double)>) override { ++_probe.shown; }

private:
    Probe& _probe;
    std::function<void()> _whileAsked;
    std::shared_ptr<std::atomic<bool>> _destroyed;
};

/// Asks no question, and answers a load only when the test hands out an advert, each time from a thread of its own.
class StepwiseAds final : public phone::RewardedAds {
public:
    void RequestConsentInfoUpdate(bool, phone::AdAnswer onAnswer) override { onAnswer(std::nullopt); }
    void LoadAndShowConsentFormIfRequired(phone::AdAnswer onDismissed) override { onDismissed(std::nullopt); }
    bool CanRequestAds() const override { return true; }
    bool PrivacyOptionsRequired() const override { return false; }
    phone::ConsentStatus GetConsentStatus() const override { return phone::ConsentStatus::Obtained; }
    void ShowPrivacyOptionsForm(phone::AdAnswer onDismissed) override { onDismissed(std::nullopt); }
    void Initialize(std::function<void()> onComplete) override { onComplete(); }

    void Load(const std::string&, OnLoaded onLoaded) override {
        const std::scoped_lock hold(_lock);
        _pending = std::move(onLoaded);
    }

    /// The pending load's answer, on the calling thread.
    void Answer(std::shared_ptr<phone::RewardedAd> ad) {
        OnLoaded answer;
        {
            const std::scoped_lock hold(_lock);
            answer = std::exchange(_pending, nullptr);
        }
        if (answer) answer(std::move(ad), std::nullopt);
    }

private:
    std::mutex _lock;
    OnLoaded _pending;
};

class WrapperThreads : public testing::Test {
protected:
    WrapperThreads() {
        auto info = New<FRewardedVideoUpdate>();
        info->provider = AdsProvider::ADMOB;
        info->source = "unit-1";
        wrapper = std::make_shared<RewardedVideoWrapper>(info);
    }
    ~WrapperThreads() override { phone::Phone::Reset(); }

    /// Runs on a thread of the service's own, and waits for it.
    static void OnServiceThread(const std::function<void()>& work) { std::thread(work).join(); }

    StepwiseAds& ads = phone::Phone::Current().Add<StepwiseAds>();
    Probe probe;
    std::shared_ptr<RewardedVideoWrapper> wrapper;
};

TEST_F(WrapperThreads, TheAdvertBeingAskedOutlivesTheLoadThatReplacesItOnTheServiceThread) {
    wrapper->LoadAd();
    // While the first advert is asked, the service's thread starts the next load and answers it.
    const auto nextLoad = [this] {
        OnServiceThread([this] {
            wrapper->LoadAd();
            ads.Answer(std::make_shared<ProbeAd>(probe, nullptr));
        });
    };
    OnServiceThread([&] { ads.Answer(std::make_shared<ProbeAd>(probe, nextLoad)); });

    EXPECT_TRUE(wrapper->Show());
    EXPECT_FALSE(probe.lostWhileAsked);
    EXPECT_EQ(probe.shown, 1);
    // The advert that the service's thread stored is the one shown next.
    EXPECT_TRUE(wrapper->Show());
    EXPECT_EQ(probe.made, 2);
    EXPECT_EQ(probe.shown, 2);
}

TEST_F(WrapperThreads, ShowsAndNewDescriptionsOnTheMainThreadMeetLoadsOnTheServiceThread) {
    constexpr int rounds = 2000;
    std::atomic<bool> loading = true;
    std::thread service([&] {
        for (int round = 0; round < rounds; ++round) {
            wrapper->LoadAd();
            ads.Answer(std::make_shared<ProbeAd>(probe, nullptr));
        }
        loading = false;
    });
    int asked = 0;
    while (loading || asked < rounds) {
        auto same = New<FRewardedVideoUpdate>();
        same->provider = AdsProvider::ADMOB;
        same->source = "unit-1";
        EXPECT_TRUE(wrapper->UpdateAvatarVideoState(same));
        wrapper->Show();
        ++asked;
    }
    service.join();
    EXPECT_FALSE(probe.lostWhileAsked);
    EXPECT_EQ(probe.made, rounds);
    // The last advert that the service's thread stored is the one shown.
    const int shown = probe.shown;
    EXPECT_TRUE(wrapper->Show());
    EXPECT_EQ(probe.shown, shown + 1);
}

} // namespace
} // namespace KorvelithGo
