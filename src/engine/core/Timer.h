// A delayed or repeated call, made with Component::After or Component::Every.
#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <optional>

namespace engine {

/// Dropping it leaves the timer running.
class Timer {
public:
    Timer() = default;

    bool IsRunning() const { return _state && _state->action; }
    void Cancel() const {
        if (_state) _state->action = nullptr;
    }

private:
    friend class Component;
    friend class Scheduler;

    struct State {
        Action action;
        std::optional<double> interval;
    };
    Timer(Action action, std::optional<double> interval)
        : _state(std::make_shared<State>(State{std::move(action), interval})) {}

    std::shared_ptr<State> _state;
};

} // namespace engine
