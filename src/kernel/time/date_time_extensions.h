#pragma once

#include "engine/text/date_time.h"

namespace Velkaro::Core {

/// From Unix seconds, with no zone applied.
inline DateTime ToDateTime(int timestamp) {
    return DateTime::FromUnixSeconds(timestamp);
}

/// Whole Unix seconds, cut toward zero.
int ToTimestamp(const DateTime& date);
/// Midnight of the last `startOfWeek`, which may be the day itself.
DateTime StartOfWeek(const DateTime& dateTime, DayOfWeek startOfWeek);
/// The device's date at midnight, as once-a-day markers store it: "01/15/2025 00:00:00".
std::string TodayText();

namespace TestUtil {

/// `ToTimestamp` for dates beyond 2038 too.
inline std::int64_t UnixTimestampFromDateTime(const DateTime& date) {
    return date.UnixSeconds();
}

} // namespace TestUtil

} // namespace Velkaro::Core
