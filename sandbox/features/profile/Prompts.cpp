// What the server asks of the player of its own accord: the rate-us prompt at a few levels, until the player has said
// whether they like the game; and the notices that a developer sends to the phone, which it shows once acknowledged.

#include "protocol/messages/FIngameNotifications.h"
#include "protocol/messages/FNotification.h"
#include "protocol/messages/FRateUsUpdate.h"
#include "sandbox/Call.h"
#include "sandbox/Features.h"
#include "sandbox/Refusal.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The levels at which the prompt comes: late enough that the player knows the game.
constexpr int askedAtLevels[] = {6, 20, 30};
constexpr int64_t longestNoticeDelay = 3'600'000;

struct RateUs {
    static constexpr std::string_view key = "rateUs";

    bool answered = false; ///< a like or a dislike; a closed prompt comes again at the next such level
    std::vector<RateUsShowReason> pending;

    void Fields(auto&& field) {
        field("answered", answered);
        field("pending", pending);
    }
};

struct Notice {
    std::string type;
    int64_t due = 0;

    void Fields(auto&& field) {
        field("type", type);
        field("due", due);
    }
};

struct Notices {
    static constexpr std::string_view key = "notices";

    std::vector<Notice> waiting;   ///< not sent yet
    std::vector<std::string> sent; ///< sent, and not acknowledged

    void Fields(auto&& field) {
        field("waiting", waiting);
        field("sent", sent);
    }
};

void Ask(Call& call, RateUsShowReason reason) {
    RateUs& rateUs = call.Own<RateUs>();
    if (!rateUs.answered) rateUs.pending.push_back(reason);
}

void Answer(Call& call, RateUsResult result) {
    if (result != RateUsResult::CLOSE) call.Own<RateUs>().answered = true;
}

Ptr<FNotification> Describe(const Notice& notice) {
    const auto described = New<FNotification>();
    described->type = notice.type;
    described->title = "Developer notice";
    described->message = "A notice sent from the developer panel.";
    return described;
}

/// Each update carries the prompt asked for and the notices that are due.
void AddPrompts(Call& call, std::vector<Ptr<FBaseItemUpdate>>& items) {
    RateUs& rateUs = call.Own<RateUs>();
    if (!rateUs.pending.empty()) {
        const auto update = New<FRateUsUpdate>();
        for (const RateUsShowReason reason : std::exchange(rateUs.pending, {}))
            update->reasons.insert(reason);
        items.push_back(update);
    }
    Notices& notices = call.Own<Notices>();
    const auto due =
        std::ranges::partition(notices.waiting, [&](const Notice& notice) { return notice.due > call.now; });
    if (due.empty()) return;
    const auto update = New<FIngameNotifications>();
    for (const Notice& notice : due) {
        update->notifications.push_back(Describe(notice));
        notices.sent.push_back(notice.type);
    }
    notices.waiting.erase(due.begin(), due.end());
    items.push_back(update);
}

void SendNotice(Call& call, int64_t delay) {
    if (delay < 0 || delay > longestNoticeDelay) throw Refusal("BAD_REQUEST");
    Notices& notices = call.Own<Notices>();
    notices.waiting.push_back(
        {.type = "DEVELOPER_" + std::to_string(notices.waiting.size() + notices.sent.size()), .due = call.now + delay});
}

void Acknowledge(Call& call, const std::string& type) {
    std::vector<std::string>& sent = call.Own<Notices>().sent;
    const auto found = std::ranges::find(sent, type);
    if (found == sent.end()) throw Refusal("BAD_REQUEST");
    sent.erase(found);
}

} // namespace

void RegisterPrompts(Features& features) {
    features.onLevelReached.push_back([](Call& call, int level) {
        if (std::ranges::find(askedAtLevels, level) != std::end(askedAtLevels)) Ask(call, RateUsShowReason::NEW_LEVEL);
    });
    features.onUpdate.push_back(AddPrompts);
    features.On(Methods::PlayerService::RateUsShown, Answer);
    features.On(Methods::PlayerService::AcknowledgeNotification, Acknowledge);
    features.On(Methods::DevModeService::SendPushNotification, SendNotice);
    features.AddControl("rate-us REASON", "asks the player to rate the game with the next update",
                        [](Call& call, Words& words) {
                            const auto reason = ParseEnum<RateUsShowReason>(words.Next());
                            if (!reason) throw CommandError("no such reason");
                            Ask(call, *reason);
                        });
}

} // namespace sandbox
