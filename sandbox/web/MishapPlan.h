// The delays and failures that have been ordered for coming requests. Any thread may use it.
#pragma once

#include "engine/core/Clock.h"
#include "sandbox/Features.h"
#include "sandbox/web/Exchange.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>

namespace sandbox {

class MishapPlan {
public:
    using Answer = std::function<Reply()>;

    explicit MishapPlan(const engine::Clock& clock) : _clock(clock) {}
    void AddControls(Features& features);

    /// The reply to the request of that name. A failure stands in for `answer`, which then changes nothing; only a
    /// truncated reply is of a call that took place.
    Reply Apply(std::string_view name, const Answer& answer);

    int HeldReplies() const;
    /// For good.
    void ReleaseAll();

private:
    using Failure = std::function<Reply(const Answer&)>;

    template <class Effect>
    struct Order {
        std::optional<int> timesLeft; ///< absent for always
        std::string target;
        Effect effect;
    };

    struct Held {
        double due;
        Reply::IsAwaited isAwaited;
    };

    template <class Effect>
    void Place(std::list<Order<Effect>>& orders, Words& words, Effect (*readEffect)(Words&));
    template <class Effect>
    std::optional<Effect> Take(std::list<Order<Effect>>& orders, std::string_view name);
    static Failure ReadFailure(Words& words);
    bool IsHolding(const Held& reply) const;
    void Hold(Held reply);

    const engine::Clock& _clock;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::list<Order<double>> _delays;
    std::list<Order<Failure>> _failures;
    std::list<Held> _held;
    bool _closing = false;
};

} // namespace sandbox
