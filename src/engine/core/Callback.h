// Callbacks that can be kept safely: one made with Bind is skipped once its owner is gone.
#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Routine;

namespace detail {

/// The bytes of a pointer to a function or method; all zero for any other callable.
struct FunctionKey {
    std::array<std::byte, 2 * sizeof(void*)> bytes{};

    template <class Pointer>
    static FunctionKey Of(Pointer pointer) {
        FunctionKey key;
        static_assert(sizeof pointer <= sizeof key.bytes);
        std::memcpy(key.bytes.data(), &pointer, sizeof pointer);
        return key;
    }
    bool operator==(const FunctionKey&) const = default;
};

template <class Function>
struct Bound {
    Ref<const Tracked> owner;
    Function function;
    FunctionKey key;
};

template <class Function, class... Args>
concept Receives = std::invocable<Function&, Args...> || std::invocable<Function&>;

} // namespace detail

template <class Signature>
class Callback;

/// Holds any callable that takes the arguments, or none of them. Calling an empty or orphaned callback does nothing
/// and gives a default result. It may be replaced or destroyed from inside its own call.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Callback> && detail::Receives<Function, Args...>)
    Callback(Function function) {
        detail::FunctionKey key;
        if constexpr (std::is_pointer_v<Function>) key = detail::FunctionKey::Of(function);
        _target = std::make_shared<TargetOf<Function>>(std::move(function), nullptr, key);
    }

    /// Picks the fitting one of an overloaded function.
    Callback(Result (*function)(Args...)) {
        if (function)
            _target =
                std::make_shared<TargetOf<decltype(function)>>(function, nullptr, detail::FunctionKey::Of(function));
    }

    template <detail::Receives<Args...> Function>
    Callback(detail::Bound<Function> bound)
        : _target(std::make_shared<TargetOf<Function>>(std::move(bound.function), std::move(bound.owner), bound.key)) {}

    /// False when empty, and once the owner has been destroyed.
    explicit operator bool() const { return _target && !_target->owner.IsDestroyed(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<Target> running = _target;
        return running->Call(std::forward<Args>(args)...);
    }

    /// Copies are equal, and so are two made from the same function, or from the same owner and method.
    bool operator==(const Callback& other) const {
        if (_target == other._target) return true;
        return *this && other && _target->key != detail::FunctionKey{} && _target->key == other._target->key &&
               _target->owner == other._target->owner;
    }

private:
    struct Target {
        Target(Ref<const Tracked> boundTo, detail::FunctionKey identity) : owner(std::move(boundTo)), key(identity) {}
        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;

        Ref<const Tracked> owner;
        detail::FunctionKey key;
    };

    template <class Function>
    struct TargetOf final : Target {
        TargetOf(Function callable, Ref<const Tracked> boundTo, detail::FunctionKey identity)
            : Target(std::move(boundTo), identity), function(std::move(callable)) {}

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<Function&, Args...>)
                return Run(std::forward<Args>(args)...);
            else
                return Run();
        }

        template <class... Passed>
        Result Run(Passed&&... passed) {
            static_assert(!std::is_void_v<Result> || !std::same_as<std::invoke_result_t<Function&, Passed...>, Routine>,
                          "this routine would never run: start it inside the callback");
            if constexpr (std::is_void_v<Result>)
                (void)function(std::forward<Passed>(passed)...);
            else
                return function(std::forward<Passed>(passed)...);
        }

        Function function;
    };

    std::shared_ptr<Target> _target;
};

using Action = Callback<void()>;

/// Ties a method of `owner`, or a lambda that uses it, to the owner's life. The method form compares equal to another
/// of the same owner and method, so it can be unsubscribed.
template <std::derived_from<Tracked> Owner, class Function>
auto Bind(Owner* owner, Function function) {
    if (!owner) detail::ThrowDeadReference(typeid(Owner*), false);
    if constexpr (std::is_member_function_pointer_v<Function>) {
        auto call = [owner,
                     function]<class... Args>(Args&&... args) -> std::invoke_result_t<Function, Owner*, Args...> {
            return (owner->*function)(std::forward<Args>(args)...);
        };
        return detail::Bound<decltype(call)>{owner, call, detail::FunctionKey::Of(function)};
    } else {
        return detail::Bound<Function>{owner, std::move(function), {}};
    }
}

template <class Owner, class Function>
auto Bind(const Ref<Owner>& owner, Function function) {
    return Bind(&*owner, std::move(function));
}

} // namespace engine
