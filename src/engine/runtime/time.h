#pragma once

#include "engine/core/random.h"

#include <cstdint>

namespace Velkaro::Engine {

/// Where all time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Never goes back; its origin is of no meaning.
    virtual double SteadySeconds() const = 0;
    /// The device's idea of the time since 1970.
    virtual double UtcSeconds() const = 0;
    /// Local time minus UTC.
    virtual int ZoneOffsetSeconds() const = 0;
};

class SystemClock : public Clock {
public:
    double SteadySeconds() const override;
    double UtcSeconds() const override;
    int ZoneOffsetSeconds() const override;
};

namespace Time {

inline constexpr float FixedDelta = 0.02f;
/// The longest step that scaled time takes in one frame, before scaling.
inline constexpr float MaxDelta = 1.0f / 3;

/// This frame's step of scaled time; inside a fixed step, `FixedDelta`.
float Delta();
float UnscaledDelta();
/// How far this frame stands between the last fixed step and the next, from 0 to 1.
float FixedStepFraction();
/// At the start of this frame, counted from the first.
double Now();
double UnscaledNow();
float Scale();
void SetScale(float scale);
std::int64_t Frame();

/// These three read the clock itself.
double SinceStartup();
double UtcSeconds();
int ZoneOffsetSeconds();

} // namespace Time

/// The run's source of chance.
RandomSource& Random();

} // namespace Velkaro::Engine
