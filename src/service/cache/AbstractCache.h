// A value that is read from the server, kept, and handed to whoever asks: at once, and again if a fresh read differs.
#pragma once

#include "protocol/Forward.h"
#include "service/Async.h"

#include <vector>

namespace KorvelithGo {

/// The value is one object shared with everyone who has received it, and the caches edit it in place. An edit does
/// nothing until there is a value. The session reset empties the cache and forgets a read that is under way.
template <class T>
class AbstractCache : public Tracked {
public:
    using Subscriber = Callback<void(Ptr<T>)>;

    AbstractCache();

    void InitLoad() { UpdateNoCache(nullptr); }
    /// `onUpdate` gets the cached value now, if there is one, and the next read's value if that differs.
    void Update(Subscriber onUpdate = nullptr, Action onProcessingFinished = nullptr);
    /// Starts a read unless one is running. `onProcessingFinished` runs when that read ends, well or badly.
    void UpdateNoCache(Action onProcessingFinished);

    Ptr<T> GetCachedValue() const { return _data; }
    /// Tells nobody.
    void UpdateCachedValue(Ptr<T> value) { _data = std::move(value); }
    void Clean() { _data = nullptr; }
    bool IsProcessing() const { return _isProcessing; }

private:
    virtual Async<Ptr<T>> ReadFromServer() = 0;

    void OnRead(const Ptr<T>& newValue);
    void FinishProcessing();
    void OnUpdateAll(const Ptr<T>& newValue);
    void ForgetSession();

    Ptr<T> _data;
    std::vector<Subscriber> _actions;
    std::vector<Action> _waitingForRead;
    bool _isProcessing = false;
    int _session = 0; // tells a reply for an earlier account from one for this
};

extern template class AbstractCache<FBagUpdate>;
extern template class AbstractCache<FCreadex>;
extern template class AbstractCache<FUserCreaturesList>;

} // namespace KorvelithGo
