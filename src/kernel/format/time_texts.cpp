/*
 * Turns seconds into clock texts such as 62:05 and into lists of units. `ProcessTime` walks from
 * the highest unit to the lowest and hands each count to a callback, which appends to the text and
 * reports whether it wrote. The chronometer and the readable forms differ in that callback, and
 * the readable forms among themselves in the function that names a unit: localized in
 * `TimeExtensionsUtil`, fixed in `ModuleTemplate`.
 */
#include "kernel/format/time_texts.h"

#include "engine/core/math.h"
#include "engine/localization/localization.h"
#include "engine/text/numbers.h"

#include <array>

namespace Velkaro::Core {

namespace {

struct UnitInfo {
    int seconds;
    const char* shortKey;
    const char* longKey;
    const char* fixedShortName;
    const char* fixedLongName;
};

// In the order of `TIME_UNIT`, since `InfoOf` uses the enum value as the index; `MAX_TIME_UNIT`
// has no entry and makes `at` throw.
constexpr std::array<UnitInfo, 4> Units{{
    {1, "CM_SECOND_SHORT", "CM_SECOND", "s", "segundos"},
    {60, "CM_MINUTE_SHORT", "CM_MINUTE", "m", "minutos"},
    {3600, "CM_HOUR_SHORT", "CM_HOUR", "h", "horas"},
    {86400, "CM_DAY_SHORT", "CM_DAY", "d", "días"},
}};

const UnitInfo& InfoOf(TIME_UNIT unit) {
    return Units.at(static_cast<std::size_t>(unit));
}

std::string ToReadableTime(double seconds, int maxTimeUnits, TIME_UNIT lowest, TIME_UNIT highest,
                           std::string (*nameOf)(int count, TIME_UNIT unit)) {
    return ProcessTime(FloorToInt(seconds), maxTimeUnits, lowest, highest,
                       [&](std::string& text, int count, TIME_UNIT unit) {
                           // Lets a zero through only when nothing else was written, so that 0
                           // seconds give "0s" and not an empty text.
                           const bool lastChance = count == 0 && unit == lowest && text.empty();
                           if (count <= 0 && !lastChance)
                               return false;
                           text += (text.empty() ? "" : " ") + ToText(count) + nameOf(count, unit);
                           return true;
                       });
}

} // namespace

std::string ProcessTime(int seconds, int maxTimeUnits, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit,
                        const OnProcessTimeUnit& processTimeUnit) {
    std::string text;
    int written = 0;
    for (int index = static_cast<int>(highestTimeUnit); index >= static_cast<int>(lowestTimeUnit); --index) {
        const auto unit = static_cast<TIME_UNIT>(index);
        const int duration = TimeExtensionsUtil::GetTimeUnitDuration(unit);
        // Only written units use up the limit: 3605 seconds with a limit of 2 give "1h 5s". What
        // lies below the last unit is dropped, not rounded, and a limit of 0 still lets one unit
        // through.
        if (processTimeUnit(text, seconds / duration, unit) && maxTimeUnits >= 0 && ++written >= maxTimeUnits)
            break;
        // Leaves the remainder for the next unit: 3725 gives 1 hour, then 125 gives 2 minutes,
        // then 5 seconds.
        seconds %= duration;
    }
    return text;
}

std::string ToCronometer(double seconds, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    return ProcessTime(FloorToInt(seconds), -1, lowestTimeUnit, highestTimeUnit,
                       [](std::string& text, int count, TIME_UNIT) {
                           // The first unit is not padded and zeros stay, so that each position
                           // keeps its unit: 5 seconds give 0:05.
                           text += text.empty() ? ToText(count) : ":" + FormatNumber(count, "00");
                           return true;
                       });
}

std::string ToShortReadableTime(double seconds, int maxTimeUnits, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    return ToReadableTime(seconds, maxTimeUnits, lowestTimeUnit, highestTimeUnit,
                          TimeExtensionsUtil::GetTimeUnitShortName);
}

std::string ToLongReadableTime(double seconds, int maxTimeUnits, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    return ToReadableTime(seconds, maxTimeUnits, lowestTimeUnit, highestTimeUnit,
                          TimeExtensionsUtil::GetTimeUnitLongName);
}

namespace TimeExtensionsUtil {

int GetTimeUnitDuration(TIME_UNIT unit) {
    return InfoOf(unit).seconds;
}

std::string GetTimeUnitShortName(int /*timeLapsed*/, TIME_UNIT unit) {
    return Localization::Get(InfoOf(unit).shortKey, "COMMON");
}

std::string GetTimeUnitLongName(int timeLapsed, TIME_UNIT unit) {
    // The plural key serves every count but 1, 0 included.
    return " " + Localization::Get(std::string(InfoOf(unit).longKey) + (timeLapsed == 1 ? "" : "S"), "COMMON");
}

int GetTimeLapsed(double seconds, TIME_UNIT unit) {
    const int whole = ToInt(GetTotalTimeLapsed(seconds, unit));
    if (unit == TIME_UNIT::DAY)
        return whole;
    // 93784 seconds are 26 whole hours, which wrap to 2; days have no larger unit to wrap into.
    return whole % (unit == TIME_UNIT::HOUR ? 24 : 60);
}

double GetTotalTimeLapsed(double seconds, TIME_UNIT unit) {
    // `MAX_TIME_UNIT` gives 0 here instead of reaching the lookup that throws.
    return unit < TIME_UNIT::MAX_TIME_UNIT ? seconds / GetTimeUnitDuration(unit) : 0;
}

} // namespace TimeExtensionsUtil

namespace ModuleTemplate {

std::string ToShortReadableTime(double seconds, int maxTimeUnits, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    // The unqualified name finds the function of this namespace, not the localized one of
    // `TimeExtensionsUtil`.
    return ToReadableTime(seconds, maxTimeUnits, lowestTimeUnit, highestTimeUnit, GetTimeUnitShortName);
}

std::string ToLongReadableTime(double seconds, int maxTimeUnits, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    return ToReadableTime(seconds, maxTimeUnits, lowestTimeUnit, highestTimeUnit, GetTimeUnitLongName);
}

std::string GetTimeUnitShortName(int /*timeLapsed*/, TIME_UNIT unit) {
    return InfoOf(unit).fixedShortName;
}

std::string GetTimeUnitLongName(int /*timeLapsed*/, TIME_UNIT unit) {
    return InfoOf(unit).fixedLongName;
}

} // namespace ModuleTemplate

} // namespace Velkaro::Core
