/*
 * Converts dates to timestamps, week starts and day markers.
 */
#include "kernel/time/date_time_extensions.h"

#include "engine/core/math.h"

namespace Velkaro::Core {

int ToTimestamp(const DateTime& date) {
    return ToInt(static_cast<double>(date.UnixSeconds()));
}

DateTime StartOfWeek(const DateTime& dateTime, DayOfWeek startOfWeek) {
    // Adding 7 keeps the remainder from going negative: weekday 0 with a week starting on 1 gives
    // 6 days back, not -1.
    const int daysSince = (static_cast<int>(dateTime.Weekday()) - static_cast<int>(startOfWeek) + 7) % 7;
    return dateTime.AddDays(-daysSince).Date();
}

std::string TodayText() {
    return DateTime::LocalNow().Date().Format("MM/dd/yyyy HH:mm:ss");
}

} // namespace Velkaro::Core
