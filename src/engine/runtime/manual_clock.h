#pragma once

#include "engine/runtime/time.h"

#include <atomic>

namespace Velkaro::Engine {

/// A clock that moves only when told to. Another thread may read it.
class ManualClock : public Clock {
public:
    explicit ManualClock(double utcSeconds) : _utcAtZero(utcSeconds) {}

    double SteadySeconds() const override { return _seconds; }
    double UtcSeconds() const override { return _utcAtZero + _seconds; }
    int ZoneOffsetSeconds() const override { return _zoneOffset; }

    void Advance(double seconds) { _seconds = _seconds + seconds; }
    /// As when the user sets the device's date: steady time does not notice.
    void SetUtcSeconds(double utcSeconds) { _utcAtZero = utcSeconds - _seconds; }
    void SetZoneOffsetSeconds(int seconds) { _zoneOffset = seconds; }

private:
    std::atomic<double> _seconds = 0;
    std::atomic<double> _utcAtZero;
    std::atomic<int> _zoneOffset = 0;
};

} // namespace Velkaro::Engine
