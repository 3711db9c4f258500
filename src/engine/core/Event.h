// An ordered list of listeners.
#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    /// An empty listener is not added.
    void AddListener(Listener listener) {
        std::erase_if(_listeners, [](const Listener& old) { return !old; });
        if (listener) _listeners.push_back(std::move(listener));
    }

    /// Removes the earliest equal one, and tells whether there was one.
    bool RemoveListener(const Listener& listener) {
        const auto found = std::ranges::find(_listeners, listener);
        if (found == _listeners.end()) return false;
        _listeners.erase(found);
        return true;
    }

    void RemoveAllListeners() { _listeners.clear(); }
    bool HasListener(const Listener& listener) const {
        return std::ranges::find(_listeners, listener) != _listeners.end();
    }

    /// Calls those that listen now, whatever they add or remove meanwhile. An exception ends it and reaches the caller.
    void Invoke(Args... args) const {
        for (const Listener& listener : std::vector(_listeners))
            listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace engine
