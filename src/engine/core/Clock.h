// The one source of time. Replacing it lets a test play an hour in seconds.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Since the process started; never runs backwards.
    virtual double Seconds() const = 0;
    /// The wall clock: since 1970-01-01 UTC.
    virtual int64_t UtcMilliseconds() const = 0;
    /// Local time less UTC.
    virtual int UtcOffsetSeconds() const = 0;

    static Clock& Current();
    /// Null brings the system's clock back.
    static void Install(std::shared_ptr<Clock> clock);
};

/// Stands still until it is advanced. Other threads may read it.
class ManualClock : public Clock {
public:
    /// 2026-06-01 12:00 UTC.
    static constexpr int64_t defaultStart = 1'780'315'200'000;

    explicit ManualClock(int64_t startUtcMilliseconds = defaultStart, int utcOffsetSeconds = 0)
        : _start(startUtcMilliseconds), _utcOffset(utcOffsetSeconds) {}

    void Advance(double seconds) { _seconds = _seconds + seconds; }

    double Seconds() const override { return _seconds; }
    int64_t UtcMilliseconds() const override;
    int UtcOffsetSeconds() const override { return _utcOffset; }

private:
    int64_t _start;
    int _utcOffset;
    std::atomic<double> _seconds = 0;
};

} // namespace engine
