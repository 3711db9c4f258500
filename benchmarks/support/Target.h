// Lets a benchmark report a measured figure together with the target it is meant to reach.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

/// Call these after the benchmark's loop. A miss is printed as such, and fails nothing.
void AtMost(std::string what, double measured, double target, std::string unit);
void AtLeast(std::string what, double measured, double target, std::string unit);

/// Wall time since it was made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }
    double Milliseconds() const { return Seconds() * 1000; }
    double MillisecondsEach(const benchmark::State& state) const { return Milliseconds() / double(state.iterations()); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace bench
