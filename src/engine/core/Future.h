// A value that arrives later, on the main thread. Copies share it; a routine may await it and gets the value.
#pragma once

#include "engine/core/Logger.h"
#include "engine/core/Routine.h"

#include <optional>
#include <vector>

namespace engine {

template <class T>
class Future {
public:
    bool IsDone() const { return _shared->value.has_value(); }
    /// Throws until it is done.
    const T& Result() const { return _shared->value.value(); }

    /// Runs, in order and inside this call, whoever waits. Only the first value counts.
    void Resolve(T value) const {
        if (IsDone()) return;
        const std::shared_ptr<Shared> shared = _shared;
        shared->value = std::move(value);
        for (const auto& waiter : std::exchange(shared->waiters, {}))
            Guarded([&] { waiter(*shared->value); });
    }

    /// Runs `receiver` when the value is there; at once if it already is.
    void Then(Callback<void(const T&)> receiver) const {
        if (IsDone())
            receiver(Result());
        else
            _shared->waiters.push_back(std::move(receiver));
    }

    bool Park(const Continuation& waiter) const {
        if (IsDone()) return false;
        Then([waiter] { waiter.Resume(); });
        return true;
    }

private:
    struct Shared {
        std::optional<T> value;
        std::vector<Callback<void(const T&)>> waiters;
    };
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

} // namespace engine
