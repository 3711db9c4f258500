// The request queue: calls leave one at a time, each after the one before has run its callbacks.
#pragma once

#include "util/Prelude.h"

#include <deque>

namespace KorvelithGo {

class Handler : public Tracked {
public:
    /// An idle queue runs the first step of `action` inside this call.
    static void Process(Routine action);
    static bool IsIdle();

private:
    Routine ProcessQueue();

    std::deque<Routine> _queue;
    RoutineHandle _processingCoroutine;
    bool _starting = false; // the first step runs before there is a handle
};

} // namespace KorvelithGo
