/*
 * Wakes waiting routines and timers at fixed points of the frame. New entries collect apart from
 * those being served until BeginFrame lets them in, so it has to come before RunFrame. RunFrame
 * then fires the timers, polls the routines that wait by the frame, and wakes the sleepers.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Logger.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Also keeps not-a-number out of the timelines.
double NotNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

} // namespace

void Scheduler::NextFrame(Continuation routine, Callback<bool()> condition) {
    _nextFrame.push_back({std::move(routine), std::move(condition)});
}

void Scheduler::AfterGameTime(double seconds, Continuation routine) {
    _gameTime.Add(Time::Game() + NotNegative(seconds), std::move(routine));
}

void Scheduler::AfterRealTime(double seconds, Continuation routine) {
    _realTime.Add(Time::Real() + NotNegative(seconds), std::move(routine));
}

void Scheduler::StartTimer(double seconds, Timer timer) {
    _timers.Add(Time::Game() + NotNegative(seconds), std::move(timer));
}

void Scheduler::BeginFrame() {
    _timers.Admit();
    _gameTime.Admit();
    _realTime.Admit();
    _thisFrame.swap(_nextFrame);
}

void Scheduler::RunFrame() {
    _timers.WakeDue(Time::Game(), [this](const Timer& timer, double due) { Fire(timer, due); });

    for (const Polling& waiter : _thisFrame)
        Poll(waiter);
    _thisFrame.clear();

    const auto resume = [](const Continuation& routine, double) { routine.Resume(); };
    _gameTime.WakeDue(Time::Game(), resume);
    _realTime.WakeDue(Time::Real(), resume);
}

void Scheduler::Fire(const Timer& timer, double due) {
    if (!timer.IsRunning()) return;
    // A copy, because cancelling the timer clears the stored action, even while it runs.
    const Action action = timer._state->action;
    // A repeating timer keeps its beat, but never fires in a burst to catch up.
    if (const std::optional<double> interval = timer._state->interval)
        _timers.Add(std::max(due + NotNegative(*interval), Time::Game()), timer);
    else
        timer.Cancel();
    Guarded(action);
}

void Scheduler::Poll(const Polling& waiter) {
    RoutineState& routine = waiter.routine.State();
    // Asked before the condition, which may refer to locals that are freed when the routine ends.
    if (!routine.CanGoOn()) return;

    bool ready = true;
    if (waiter.condition && !Guarded([&] { ready = waiter.condition(); }))
        routine.Stop();
    else if (ready)
        routine.Step();
    else
        _nextFrame.push_back(waiter);
}

void Scheduler::ResumeAll(std::vector<Continuation>& routines) {
    // Routines that wait again land in the emptied list, and so sleep until the next call.
    _resuming.swap(routines);
    for (const Continuation& routine : _resuming)
        routine.Resume();
    _resuming.clear();
}

} // namespace engine
