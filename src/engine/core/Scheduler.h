// Holds the waiting routines and timers, and wakes them. What sleeps costs nothing a frame.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Timer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Scheduler {
public:
    /// With a condition, in the first later frame in which it holds.
    void NextFrame(Continuation routine, Callback<bool()> condition);
    void AfterGameTime(double seconds, Continuation routine);
    void AfterRealTime(double seconds, Continuation routine);
    void AtEndOfFrame(Continuation routine) { _endOfFrame.push_back(std::move(routine)); }
    void AfterPhysicsStep(Continuation routine) { _physicsStep.push_back(std::move(routine)); }
    void StartTimer(double seconds, Timer timer);

    /// Admits what was scheduled since the last call, so that nothing wakes in the frame in which it fell asleep.
    void BeginFrame();
    void RunFrame();
    void RunPhysicsStep() { ResumeAll(_physicsStep); }
    void RunEndOfFrame() { ResumeAll(_endOfFrame); }

private:
    /// Earliest first, and in the order of scheduling among equals.
    template <class Item>
    class Timeline {
    public:
        void Add(double due, Item item) { _new.push_back({due, _added++, std::move(item)}); }

        void Admit() {
            for (Entry& entry : _new) {
                _heap.push_back(std::move(entry));
                std::ranges::push_heap(_heap, Later);
            }
            _new.clear();
        }

        template <class Wake>
        void WakeDue(double now, Wake wake) {
            constexpr double rounding = 1e-6; // sixty frames of 1/60 s make a second
            while (!_heap.empty() && _heap.front().due <= now + rounding) {
                std::ranges::pop_heap(_heap, Later);
                const Entry entry = std::move(_heap.back());
                _heap.pop_back();
                wake(entry.item, entry.due);
            }
        }

    private:
        struct Entry {
            double due;
            uint64_t order;
            Item item;
        };
        static bool Later(const Entry& a, const Entry& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

        std::vector<Entry> _heap, _new;
        uint64_t _added = 0;
    };

    struct Polling {
        Continuation routine;
        Callback<bool()> condition;
    };

    void Fire(const Timer& timer, double due);
    void Poll(const Polling& waiter);
    void ResumeAll(std::vector<Continuation>& routines);

    Timeline<Timer> _timers;
    Timeline<Continuation> _gameTime, _realTime;
    std::vector<Polling> _nextFrame, _thisFrame;
    std::vector<Continuation> _endOfFrame, _physicsStep, _resuming;
};

} // namespace engine
