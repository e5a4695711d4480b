#pragma once

#include "engine/fwd.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velkaro::Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time to the millisecond, from year 1 to 9999; sums stop at those ends. It carries no zone, and
/// by default is the start of 1970. Spans of time are plain seconds.
class DateTime {
public:
    DateTime() = default;
    /// Throws when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(double seconds);
    /// By the run's clock.
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// The text must match the format exactly; see `Format`. Without "tt", "hh" reads 00 to 12 as before noon.
    static std::optional<DateTime> TryParse(std::string_view text, std::string_view format);
    /// Knows yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff and tt. All else, and 'quoted text', stands as is.
    std::string Format(std::string_view format) const;

    /// Cut toward zero.
    std::int64_t UnixSeconds() const { return _milliseconds / 1000; }
    std::int64_t UnixMilliseconds() const { return _milliseconds; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek Weekday() const;
    /// The same day at midnight.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// In seconds.
    double operator-(const DateTime& earlier) const { return double(_milliseconds - earlier._milliseconds) / 1000; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _milliseconds = 0;
};

} // namespace Velkaro::Engine
