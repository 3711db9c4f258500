// Delayed and repeated routines, and the one host of routines that belong to no screen.
#pragma once

#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class SmartCoroutine {
public:
    using RoutineFactory = Callback<Routine()>;

    /// On an inactive ticker nothing starts, and the handle is empty.
    static RoutineHandle Start(Component* ticker, Routine routine) { return ticker->StartRoutine(std::move(routine)); }
    /// Never inside this call, even for a delay of zero or less.
    static RoutineHandle DelayedExecute(Component* ticker, Action action, float delaySeconds);
    /// For ever, with `interval` from the end of one run to the start of the next. Without a delay, the first run
    /// starts inside this call.
    static RoutineHandle IntervalExecute(Component* ticker, RoutineFactory coroutine, float delay, float interval);

    /// The same on the global host; each throws while there is none.
    static RoutineHandle StartGlobal(Routine routine);
    static RoutineHandle DelayedExecuteGlobal(Action action, float delaySeconds);
    static RoutineHandle IntervalExecuteGlobal(RoutineFactory coroutine, float delay, float interval);

    static void StopGlobal(const RoutineHandle& coroutine) { coroutine.Stop(); }
    static void StopAllGlobal();

    /// A routine that makes and awaits each of these in turn.
    static Routine And(std::vector<RoutineFactory> subFuncs);

    static bool Initialized();
    static void Setup(Component* ticker);
};

/// Makes itself the global host.
class SmartCoroutineInitializer : public Component {
public:
    void OnCreate() override { SmartCoroutine::Setup(this); }
};

} // namespace KorvelithGo
