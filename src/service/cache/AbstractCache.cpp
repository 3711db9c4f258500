/*
 * Shares one server read among all who ask while it runs. Update queues a subscriber and
 * UpdateNoCache starts the read; when it ends, FinishProcessing releases the waiting actions, and
 * on success OnRead then compares, notifies and stores. After a failure the subscribers stay
 * queued for the next read.
 */
#include "service/cache/AbstractCache.h"

#include "engine/core/Logger.h"
#include "protocol/Equality.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FCreadex.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FUserCreaturesList.h"
#include "service/ServiceScreens.h"
#include "state/SessionReset.h"
#include "util/Log.h"

namespace KorvelithGo {

template <class T>
AbstractCache<T>::AbstractCache() {
    SessionReset::Add(Bind(this, &AbstractCache::ForgetSession));
}

template <class T>
void AbstractCache<T>::Update(Subscriber onUpdate, Action onProcessingFinished) {
    if (onUpdate) {
        if (_data) onUpdate(_data);
        _actions.push_back(std::move(onUpdate));
    }
    UpdateNoCache(std::move(onProcessingFinished));
}

template <class T>
void AbstractCache<T>::UpdateNoCache(Action onProcessingFinished) {
    if (onProcessingFinished) _waitingForRead.push_back(std::move(onProcessingFinished));
    // The exchange sets the flag and tells whether a read was already running. If so, the action
    // queued above waits for that one.
    if (std::exchange(_isProcessing, true)) return;

    const auto onSuccess = [this, session = _session](const Ptr<T>& newValue) {
        // A reply from before a session reset must neither fill the new account's cache nor end
        // its read.
        if (session != _session) return;
        FinishProcessing();
        OnRead(newValue);
    };
    const auto onFail = [this, session = _session](const Ptr<FServiceError>& error) {
        if (session != _session) return;
        FinishProcessing();
        ServiceScreens::Get().ShowErrorNotice(error->GetLocalizedMessage());
    };
    ReadFromServer().OnSuccess(Bind(this, onSuccess)).OnFail(Bind(this, onFail));
}

template <class T>
void AbstractCache<T>::FinishProcessing() {
    _isProcessing = false;
    // The list is taken out first, so an action that asks for another read queues for that one
    // instead of changing the list being walked.
    for (const Action& waiting : std::exchange(_waitingForRead, {}))
        Guarded(waiting);
}

template <class T>
void AbstractCache<T>::OnRead(const Ptr<T>& newValue) {
    // Subscribers to an unchanged value are dropped uncalled.
    if (SameValue(newValue, _data)) return _actions.clear();
    Log::d(
        fmt::format("Cache '{}' {}", T().ClassName(), _data && !_actions.empty() ? "is NOT the same" : "was updated"));
    OnUpdateAll(newValue);
    // Stored last, so during the notification GetCachedValue still returns the old value.
    _data = newValue;
}

template <class T>
void AbstractCache<T>::OnUpdateAll(const Ptr<T>& newValue) {
    for (const Subscriber& subscriber : std::exchange(_actions, {})) {
        try {
            subscriber(newValue);
        } catch (const std::exception& error) {
            Log::d(fmt::format("A cache subscriber failed: {}", error.what()));
        }
    }
}

template <class T>
void AbstractCache<T>::ForgetSession() {
    Clean();
    _actions.clear();
    _waitingForRead.clear();
    _isProcessing = false;
    // Makes the replies still under way fail their session check.
    ++_session;
}

template class AbstractCache<FBagUpdate>;
template class AbstractCache<FCreadex>;
template class AbstractCache<FUserCreaturesList>;

} // namespace KorvelithGo
