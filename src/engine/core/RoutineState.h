// A started routine, as the engine sees it. Game code uses RoutineHandle.
#pragma once

#include "engine/core/Routine.h"

#include <vector>

namespace engine {

class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    RoutineState(Routine routine, Component& host);

    bool IsRunning() const { return !_ended; }
    Component& Host() const { return *_host; }
    /// Whether it may take another step; it is stopped here if the object it is a member of has gone.
    bool CanGoOn();

    /// Runs up to the next wait.
    void Step();
    void Stop();
    void AddWaiter(Continuation waiter) { _waiters.push_back(std::move(waiter)); }

private:
    /// Frees the routine, and hands out those who waited for it.
    std::vector<Continuation> Release();

    Routine _routine;
    Ref<Component> _host;
    std::vector<Continuation> _waiters;
    bool _stepping = false;
    bool _ended = false;
};

} // namespace engine
