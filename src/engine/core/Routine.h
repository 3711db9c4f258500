// Resumable routines, and what they can wait for.
//
//     Routine Lamp::Blink(float seconds) {
//         SetActive(true);
//         co_await WaitForSeconds(seconds);
//         co_await FadeOut();
//     }
//     StartRoutine(Blink(2));
#pragma once

#include "engine/core/Callback.h"

#include <coroutine>
#include <memory>
#include <string_view>

namespace engine {

class Component;
class RoutineState;

/// The right to go on with a routine that waits. Does nothing once the routine has been stopped.
class Continuation {
public:
    explicit Continuation(std::shared_ptr<RoutineState> routine) : _routine(std::move(routine)) {}
    void Resume() const;
    RoutineState& State() const { return *_routine; }

private:
    std::shared_ptr<RoutineState> _routine;
};

/// What a routine may `co_await`: `Park` arranges for the continuation to be resumed later and answers true, or answers
/// false when there is nothing to wait for. A `Result()`, if there is one, is the value of the `co_await`.
template <class T>
concept Wait = requires(T wait, Continuation continuation) {
    { wait.Park(continuation) } -> std::same_as<bool>;
};

/// A routine that has been started, or none. Dropping the handle leaves the routine running; awaiting it waits for
/// the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> routine) : _routine(std::move(routine)) {}

    /// Whether a routine was started at all.
    explicit operator bool() const { return _routine != nullptr; }
    bool IsRunning() const;
    /// A nested routine that it was waiting for runs on. From inside its own step, it ends at its next wait.
    void Stop() const;

    bool Park(const Continuation& waiter) const;

private:
    std::shared_ptr<RoutineState> _routine;
};

/// A routine that has not been started yet: hand it to Component::StartRoutine, or await it to run it on the awaiting
/// routine's host. A member routine also ends with the object it is a member of, whichever component hosts it.
class [[nodiscard]] Routine {
public:
    class Promise;

    /// No routine; awaiting it waits one frame.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)), _self(std::move(other._self)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        std::swap(_self, other._self);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return bool(_frame); }
    bool Park(const Continuation& waiter);

private:
    friend class RoutineState;

    Routine(std::coroutine_handle<> frame, Ref<const Tracked> self) : _frame(frame), _self(std::move(self)) {}

    std::coroutine_handle<> _frame;
    Ref<const Tracked> _self;
};

struct NextFrame {
    bool Park(const Continuation& waiter) const;
};

/// In game time. Zero and less still wait a frame.
struct WaitForSeconds {
    explicit WaitForSeconds(double duration) : seconds(duration) {}
    bool Park(const Continuation& waiter) const;
    double seconds;
};

/// Like WaitForSeconds, but stalls count in full.
struct WaitForRealSeconds {
    explicit WaitForRealSeconds(double duration) : seconds(duration) {}
    bool Park(const Continuation& waiter) const;
    double seconds;
};

/// Until the frame has been drawn.
struct WaitForEndOfFrame {
    bool Park(const Continuation& waiter) const;
};

/// Until after the next physics step.
struct WaitForPhysicsStep {
    bool Park(const Continuation& waiter) const;
};

/// Asks at once, then once a frame. The condition may capture the routine's locals and `this` by reference.
struct WaitUntil {
    explicit WaitUntil(Callback<bool()> until) : condition(std::move(until)) {}
    bool Park(const Continuation& waiter) const;
    Callback<bool()> condition;
};

namespace detail {

/// Parks the routine whose step is running; true when it has to suspend.
bool ParkCurrentRoutine(void* wait, bool (*park)(void* wait, const Continuation& waiter));
void LogRoutineException();

template <class T>
struct Awaiter {
    T wait;

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<>) {
        return ParkCurrentRoutine(
            &wait, [](void* self, const Continuation& waiter) { return static_cast<T*>(self)->Park(waiter); });
    }
    auto await_resume() {
        if constexpr (requires { wait.Result(); }) return wait.Result();
    }
};

template <class T>
concept ByValue = !std::is_reference_v<T> && !std::same_as<T, std::string_view>;

template <class T>
concept TrackedReference = std::is_lvalue_reference_v<T> && std::derived_from<std::remove_cvref_t<T>, Tracked>;

/// The first parameter is the object of a member routine, which must be Tracked, or that of a lambda without captures.
template <class... Parameters>
inline constexpr bool outliveTheCall = true;
template <class First, class... Rest>
inline constexpr bool outliveTheCall<First, Rest...> =
    (ByValue<First> || TrackedReference<First> || std::is_empty_v<std::remove_cvref_t<First>>) &&
    (ByValue<Rest> && ...);

} // namespace detail

class Routine::Promise {
public:
    Promise() = default;
    template <std::derived_from<Tracked> Self, class... Rest>
    Promise(Self& self, Rest&...) : _self(&self) {}

    Routine get_return_object() { return {std::coroutine_handle<Promise>::from_promise(*this), std::move(_self)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { detail::LogRoutineException(); }

    template <class T>
    auto await_transform(T wait) {
        static_assert(Wait<T>, "Wrong corouting instruction: a routine can wait only for a routine or an engine wait");
        return detail::Awaiter<T>{std::move(wait)};
    }

private:
    Ref<const Tracked> _self;
};

} // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> {
    static_assert(engine::detail::outliveTheCall<Parameters...>,
                  "a routine outlives its call: take parameters by value, and make it a free function or a member of a "
                  "Tracked class, never a capturing lambda");
    using promise_type = engine::Routine::Promise;
};
