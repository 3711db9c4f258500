// What a frame costs while nothing in the scene has anything to do.

#include "benchmarks/support/Target.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

using namespace engine;

// One counter for each thread, so allocations made by other threads do not enter the figure.
thread_local size_t allocations = 0;

class Idler : public Component {
public:
    // The wait is so long that the routine stays asleep for the whole benchmark.
    Routine Sleep() { co_await WaitForSeconds(1e12); }
};

void IdleFrame(benchmark::State& state) {
    const auto clock = std::make_shared<ManualClock>();
    Clock::Install(clock);
    Scene scene;
    const auto frame = [&] {
        clock->Advance(1.0 / 60);
        scene.Tick();
    };

    const size_t beforeBuilding = allocations;
    for (int i = 0; i < 10'000; ++i) {
        Idler& idler = GameObject::Create("Idler").Add<Idler>();
        // One object in ten starts a routine: 1,000 sleepers among 10,000 objects.
        if (i % 10 == 0) idler.StartRoutine(idler.Sleep());
    }
    frame();
    // Building 10,000 objects must allocate. An unchanged counter means the operators below are
    // not in use, and the zero reported later would mean nothing.
    if (allocations == beforeBuilding) return state.SkipWithError("allocations are not being counted");

    const size_t before = allocations;
    const bench::Stopwatch watch;
    for ([[maybe_unused]] auto iteration : state)
        frame();
    const double milliseconds = watch.MillisecondsEach(state);
    const double allocated = double(allocations - before) / double(state.iterations());
    bench::AtMost("A frame over 10,000 idle objects and 1,000 sleeping routines", milliseconds, 0.1, "ms");
    bench::AtMost("Allocations in that frame", allocated, 0, "");
    Clock::Install(nullptr);
}
BENCHMARK(IdleFrame);

} // namespace

// Replaces the operator for the whole program. A size of 0 becomes 1, because malloc(0) may return
// null, which would be taken for a lack of memory.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// The library's array and nothrow forms call this one; the aligned forms do not, so they are counted too.
void* operator new(size_t size, std::align_val_t alignment) {
    ++allocations;
    const size_t align = size_t(alignment);
    // The size is rounded up to a multiple of the alignment: 100 bytes aligned to 64 become 128,
    // and 0 bytes become 64.
    if (void* memory = std::aligned_alloc(align, (std::max<size_t>(size, 1) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

// Memory from malloc and from aligned_alloc is both released with free, so all four forms of
// delete do the same.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}
