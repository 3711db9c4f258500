// A typed application event: an ordered list of handlers that all receive one payload.
#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <vector>

namespace KorvelithGo {

/// Lets events of different payloads stand in one list.
class AnyObserver {
public:
    virtual ~AnyObserver() = default;
    virtual void Clear() = 0;
};

template <class T>
class Observer final : public AnyObserver {
public:
    /// Two made by Bind from the same owner and method are equal. One whose owner is gone drops out by itself.
    using GenericEventHandler = engine::Callback<void(const T&)>;

    void Subscribe(GenericEventHandler eventHandler) {
        std::erase_if(_handlers, [](const Subscription& old) { return !old.handler; });
        _handlers.push_back({std::move(eventHandler)});
    }

    /// At most one copy in the list, not one call.
    void SubscribeOnce(const GenericEventHandler& eventHandler) {
        if (Find(eventHandler) == _handlers.end()) Subscribe(eventHandler);
    }

    /// SubscribeOnce for an object that outlives a sign-out: Clear keeps the handler.
    void SubscribeForProcess(const GenericEventHandler& eventHandler) {
        SubscribeOnce(eventHandler);
        Find(eventHandler)->forProcess = true;
    }

    /// Removes the earliest equal handler, and tells whether there was one.
    bool Unsubscribe(const GenericEventHandler& eventHandler) {
        const auto found = Find(eventHandler);
        if (found == _handlers.end()) return false;
        _handlers.erase(found);
        return true;
    }

    /// Calls those subscribed now, whatever they change meanwhile. An exception ends it and reaches the caller.
    /// The payload is a copy, since a handler may replace the stored value that it came from.
    void Dispatch(T data) const {
        for (const Subscription& subscription : std::vector(_handlers))
            subscription.handler(data);
    }

    void Clear() override {
        std::erase_if(_handlers, [](const Subscription& subscription) { return !subscription.forProcess; });
    }

private:
    struct Subscription {
        GenericEventHandler handler;
        bool forProcess = false;
    };

    auto Find(const GenericEventHandler& handler) {
        return std::ranges::find(_handlers, handler, &Subscription::handler);
    }

    std::vector<Subscription> _handlers;
};

} // namespace KorvelithGo
