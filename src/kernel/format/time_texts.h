#pragma once

#include "engine/core/enum.h"

#include <functional>
#include <string>

namespace Velkaro::Core {

VELKARO_ENUM(TIME_UNIT, SECOND, MINUTE, HOUR, DAY, MAX_TIME_UNIT);

// Seconds as text. They are floored first, and the highest unit takes all that lies above it.

/// "1:05", or up to hours "1:02:05".
std::string ToCronometer(double seconds, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                         TIME_UNIT highestTimeUnit = TIME_UNIT::MINUTE);
/// "1h 2m 5s" in the player's language, without the units that count 0. A negative `maxTimeUnits` sets no limit.
std::string ToShortReadableTime(double seconds, int maxTimeUnits = -1, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
/// "1 hour 2 minutes".
std::string ToLongReadableTime(double seconds, int maxTimeUnits = -1, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                               TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);

/// Appends the part for one unit, and says whether it wrote any.
using OnProcessTimeUnit = std::function<bool(std::string& text, int count, TIME_UNIT unit)>;
std::string ProcessTime(int seconds, int maxTimeUnits, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit,
                        const OnProcessTimeUnit& processTimeUnit);

namespace TimeExtensionsUtil {

/// In seconds.
int GetTimeUnitDuration(TIME_UNIT unit);
std::string GetTimeUnitShortName(int timeLapsed, TIME_UNIT unit);
/// With a blank in front.
std::string GetTimeUnitLongName(int timeLapsed, TIME_UNIT unit);
/// What a clock shows for this unit: 90 seconds are 1 minute and 30 seconds.
int GetTimeLapsed(double seconds, TIME_UNIT unit);
/// The whole span in this unit: 90 seconds are 1.5 minutes.
double GetTotalTimeLapsed(double seconds, TIME_UNIT unit);

} // namespace TimeExtensionsUtil

// The texts of the game modules, whose unit names are fixed: "1h 2m", and "1horas 2minutos".
namespace ModuleTemplate {

std::string ToShortReadableTime(double seconds, int maxTimeUnits = -1, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
std::string ToLongReadableTime(double seconds, int maxTimeUnits = -1, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                               TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
std::string GetTimeUnitShortName(int timeLapsed, TIME_UNIT unit);
std::string GetTimeUnitLongName(int timeLapsed, TIME_UNIT unit);

} // namespace ModuleTemplate

} // namespace Velkaro::Core
