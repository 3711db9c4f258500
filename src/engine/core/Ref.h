// References that know when their target is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

/// Thrown on following a Ref that is empty or whose target has been destroyed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

/// A share in the flag that says whether something still lives.
class Life {
public:
    Life() = default;
    Life(const Life& other) : _flag(other._flag) {
        if (_flag) ++_flag->shares;
    }
    Life(Life&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_flag, other._flag);
        return *this;
    }
    ~Life() {
        if (_flag && --_flag->shares == 0) delete _flag;
    }

    static Life Begin() { return Life(new Flag); }
    void End() { _flag->alive = false; }
    bool IsAlive() const { return _flag && _flag->alive; }
    bool HasEnded() const { return _flag && !_flag->alive; }

private:
    struct Flag {
        int shares = 1;
        bool alive = true;
    };
    explicit Life(Flag* flag) : _flag(flag) {}

    Flag* _flag = nullptr;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool destroyed);

} // namespace detail

/// Base of whatever a Ref, a bound callback or a member routine may point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Turns every Ref to this false ahead of the destructor.
    void Expire() { _life.End(); }

private:
    template <class>
    friend class Ref;

    detail::Life _life = detail::Life::Begin();
};

/// Points at a Tracked without owning it. False once the target is destroyed; following it then throws.
/// T may be only declared, except where a Ref is made from a T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = static_cast<const Tracked*>(target)->_life;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : _target(other.Get()), _life(other._life) {}

    /// Null when empty or destroyed. For use within one call; never store it.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    /// True for a target that is gone, false for a Ref that never had one.
    bool IsDestroyed() const { return _life.HasEnded(); }
    explicit operator bool() const { return _life.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) detail::ThrowDeadReference(typeid(T*), IsDestroyed());
        return _target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    detail::Life _life;
};

} // namespace engine
