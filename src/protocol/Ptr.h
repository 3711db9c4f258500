// The pointer by which messages are shared and edited in place: it may be absent, and throws when followed then.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace KorvelithGo {

struct AbsentError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowAbsent();

/// T may be only declared. `==` asks whether two pointers name the same object; `SameValue` compares the objects.
template <class T>
class Ptr {
public:
    using Element = T;

    Ptr() = default;
    Ptr(std::nullptr_t) {}
    explicit Ptr(std::shared_ptr<T> shared) : _shared(std::move(shared)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(Ptr<U> other) : _shared(std::move(other._shared)) {}

    T* operator->() const {
        if (!_shared) ThrowAbsent();
        return _shared.get();
    }
    T& operator*() const { return *operator->(); }
    T* Get() const { return _shared.get(); }
    explicit operator bool() const { return _shared != nullptr; }

    /// The same object as a U; absent when it is none.
    template <class U>
    Ptr<U> As() const {
        return Ptr<U>(std::dynamic_pointer_cast<U>(_shared));
    }

    bool operator==(std::nullptr_t) const { return !_shared; }
    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return Get() == other.Get();
    }

private:
    template <class>
    friend class Ptr;

    std::shared_ptr<T> _shared;
};

template <class T, class... Arguments>
Ptr<T> New(Arguments&&... arguments) {
    return Ptr<T>(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

} // namespace KorvelithGo
