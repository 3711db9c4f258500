/*
 * Serves the time from the system's clocks until another clock is installed. Seconds come from the
 * steady clock, which a change of the wall clock does not touch.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

const steady_clock::time_point processStart = steady_clock::now();

class SystemClock : public Clock {
    double Seconds() const override { return duration<double>(steady_clock::now() - processStart).count(); }

    int64_t UtcMilliseconds() const override {
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    int UtcOffsetSeconds() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        return localtime_r(&now, &local) ? int(local.tm_gmtoff) : 0;
    }
};

constinit SystemClock systemClock;
// Constant initialisation means that no later start-up step can reset a clock installed early.
constinit std::shared_ptr<Clock> replacement;

} // namespace

Clock& Clock::Current() {
    return replacement ? *replacement : systemClock;
}

void Clock::Install(std::shared_ptr<Clock> clock) {
    replacement = std::move(clock);
}

int64_t ManualClock::UtcMilliseconds() const {
    // Rounds to the nearest millisecond: 1.5 seconds give the start plus 1500.
    return _start + std::llround(_seconds * 1000);
}

} // namespace engine
