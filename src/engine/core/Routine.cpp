/*
 * Runs coroutines one step at a time. A step resumes the frame up to its next wait, whose Park
 * either stores a continuation with the scheduler or another routine, or answers false so that the
 * routine runs straight on. Step publishes the running routine in currentRoutine, where
 * ParkCurrentRoutine finds it. At the end, Release frees the frame and hands over the waiters,
 * which go on at once after a step, but next frame after a stop from outside.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Logger.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

RoutineState* currentRoutine = nullptr;

Scheduler& TheScheduler() {
    return Scene::Current().GetScheduler();
}

} // namespace

RoutineState::RoutineState(Routine routine, Component& host) : _routine(std::move(routine)), _host(host) {}

bool RoutineState::CanGoOn() {
    if (_routine._self.IsDestroyed()) Stop();
    return !_ended;
}

void RoutineState::Step() {
    // Release drops the host's reference, which may be the last one, while members are still in
    // use here.
    const std::shared_ptr<RoutineState> keepAlive = shared_from_this();
    if (!CanGoOn()) return;

    RoutineState* const outer = std::exchange(currentRoutine, this);
    _stepping = true;
    _routine._frame.resume();
    _stepping = false;
    currentRoutine = outer;

    if (_ended || _routine._frame.done())
        for (const Continuation& waiter : Release())
            waiter.Resume();
}

void RoutineState::Stop() {
    // The frame of an executing coroutine must not be destroyed, so from inside a step only the
    // flag is set, and Step releases the routine once the resume returns.
    if (std::exchange(_ended, true) || _stepping) return;
    const std::shared_ptr<RoutineState> keepAlive = shared_from_this();
    // Whoever stops a routine does not expect others to run inside that call.
    for (const Continuation& waiter : Release())
        NextFrame().Park(waiter);
}

std::vector<Continuation> RoutineState::Release() {
    _ended = true;
    _routine = {};
    if (_host) std::erase(_host->_routines, shared_from_this());
    return std::exchange(_waiters, {});
}

void Continuation::Resume() const {
    _routine->Step();
}

bool RoutineHandle::IsRunning() const {
    return _routine && _routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

bool RoutineHandle::Park(const Continuation& waiter) const {
    if (!IsRunning()) return false;
    _routine->AddWaiter(waiter);
    return true;
}

bool Routine::Park(const Continuation& waiter) {
    if (!_frame) return NextFrame().Park(waiter);
    // If the first step already runs to the end, the handle's Park answers false and the awaiting
    // routine goes on without suspending.
    return waiter.State().Host().StartRoutine(std::move(*this)).Park(waiter);
}

bool NextFrame::Park(const Continuation& waiter) const {
    TheScheduler().NextFrame(waiter, nullptr);
    return true;
}

bool WaitForSeconds::Park(const Continuation& waiter) const {
    TheScheduler().AfterGameTime(seconds, waiter);
    return true;
}

bool WaitForRealSeconds::Park(const Continuation& waiter) const {
    TheScheduler().AfterRealTime(seconds, waiter);
    return true;
}

bool WaitForEndOfFrame::Park(const Continuation& waiter) const {
    TheScheduler().AtEndOfFrame(waiter);
    return true;
}

bool WaitForPhysicsStep::Park(const Continuation& waiter) const {
    TheScheduler().AfterPhysicsStep(waiter);
    return true;
}

bool WaitUntil::Park(const Continuation& waiter) const {
    if (condition()) return false;
    TheScheduler().NextFrame(waiter, condition);
    return true;
}

bool detail::ParkCurrentRoutine(void* wait, bool (*park)(void*, const Continuation&)) {
    // A stopped routine answers true as well: suspending gives control back to Step, which then
    // releases it.
    RoutineState& routine = *currentRoutine;
    // Parking may run a nested routine's first step, which in turn may stop this one.
    return !routine.CanGoOn() || park(wait, Continuation(routine.shared_from_this())) || !routine.CanGoOn();
}

void detail::LogRoutineException() {
    // Rethrows the exception being handled, so this may only be called from within a handler.
    Guarded([] { throw; });
}

} // namespace engine
