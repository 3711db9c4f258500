/*
 * Wraps actions and routine factories in coroutines and starts them on a component. The global
 * variants use one shared host, which Setup must have set before them.
 */
#include "util/SmartCoroutine.h"

#include <stdexcept>

namespace KorvelithGo {
namespace {

Ref<Component> coroutineTicker;

Component* Host() {
    if (!coroutineTicker) throw std::invalid_argument("SmartCoroutine not initialized");
    return coroutineTicker.Get();
}

// The parameters are taken by value because the coroutine outlives the call that made it;
// references could dangle after the first wait.
Routine Timeout(Action action, float seconds) {
    co_await WaitForSeconds(seconds);
    action();
}

Routine Interval(SmartCoroutine::RoutineFactory coroutine, float delay, float interval) {
    if (delay > 0) co_await WaitForSeconds(delay);
    // Has no exit of its own, so it runs until stopped or until an exception leaves it. A run of 2
    // seconds with an interval of 5 starts every 7 seconds.
    while (true) {
        co_await coroutine();
        co_await WaitForSeconds(interval);
    }
}

} // namespace

RoutineHandle SmartCoroutine::DelayedExecute(Component* ticker, Action action, float delaySeconds) {
    return Start(ticker, Timeout(std::move(action), delaySeconds));
}

RoutineHandle SmartCoroutine::IntervalExecute(Component* ticker, RoutineFactory coroutine, float delay,
                                              float interval) {
    return Start(ticker, Interval(std::move(coroutine), delay, interval));
}

RoutineHandle SmartCoroutine::StartGlobal(Routine routine) {
    return Start(Host(), std::move(routine));
}

RoutineHandle SmartCoroutine::DelayedExecuteGlobal(Action action, float delaySeconds) {
    return DelayedExecute(Host(), std::move(action), delaySeconds);
}

RoutineHandle SmartCoroutine::IntervalExecuteGlobal(RoutineFactory coroutine, float delay, float interval) {
    return IntervalExecute(Host(), std::move(coroutine), delay, interval);
}

void SmartCoroutine::StopAllGlobal() {
    // Without a host this does nothing, where Host() would throw.
    if (coroutineTicker) coroutineTicker->StopRoutines();
}

Routine SmartCoroutine::And(std::vector<RoutineFactory> subFuncs) {
    // A factory is called only after the routine before it has finished, so it sees what that one
    // changed.
    for (const RoutineFactory& next : subFuncs)
        co_await next();
}

bool SmartCoroutine::Initialized() {
    return bool(coroutineTicker);
}

void SmartCoroutine::Setup(Component* ticker) {
    // Replaces any earlier host; StopAllGlobal then reaches only the new one.
    coroutineTicker = ticker;
}

} // namespace KorvelithGo
