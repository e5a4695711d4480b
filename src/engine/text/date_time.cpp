#include "engine/text/date_time.h"

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace Velkaro::Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t Earliest = -62'135'596'800'000;
constexpr std::int64_t Latest = 253'402'300'799'999;

chrono::sys_days DayOf(std::int64_t milliseconds) {
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(milliseconds)));
}

std::int64_t MillisecondsAt(chrono::sys_days day) {
    return chrono::milliseconds(day.time_since_epoch()).count();
}

int MillisecondOfDay(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds - MillisecondsAt(DayOf(milliseconds)));
}

int DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

/// A run of one field's letter, or with no letter a text that stands as it is.
struct Token {
    char letter;
    std::string_view text;
};

std::vector<Token> Tokenize(std::string_view format) {
    std::vector<Token> tokens;
    for (std::size_t start = 0, end; start < format.size(); start = end) {
        const char first = format[start];
        if (first == '\'') {
            end = std::min(format.find('\'', start + 1), format.size()) + 1;
            tokens.push_back({0, format.substr(start + 1, end - start - 2)});
        } else {
            end = std::min(format.find_first_not_of(first, start), format.size());
            const bool isField = std::string_view("yMdHhmsft").find(first) != format.npos;
            tokens.push_back({isField ? first : '\0', format.substr(start, end - start)});
        }
    }
    return tokens;
}

bool Take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

/// Exactly `width` digits; a width of one also takes two.
std::optional<int> TakeNumber(std::string_view& text, std::size_t width) {
    const std::size_t available = std::min(text.find_first_not_of("0123456789"), text.size());
    if (available < width || width > 9)
        return std::nullopt;
    const std::size_t count = width == 1 ? std::min<std::size_t>(available, 2) : width;
    int number = 0;
    for (const char digit : text.substr(0, count))
        number = number * 10 + (digit - '0');
    text.remove_prefix(count);
    return number;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second))
        throw Error("There is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    _milliseconds = MillisecondsAt(chrono::year(year) / month / day) + ((hour * 60 + minute) * 60 + second) * 1000;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime().AddSeconds(seconds);
}

DateTime DateTime::UtcNow() {
    return FromUnixSeconds(Time::UtcSeconds());
}

DateTime DateTime::LocalNow() {
    return UtcNow().AddSeconds(Time::ZoneOffsetSeconds());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::string_view format) {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool afternoon = false;
    for (const Token& token : Tokenize(format)) {
        if (!token.letter || token.letter == 't') {
            const bool matches =
                token.letter ? Take(text, "AM") || (afternoon = Take(text, "PM")) : Take(text, token.text);
            if (!matches)
                return std::nullopt;
            continue;
        }
        const std::optional<int> number = TakeNumber(text, token.text.size());
        if (!number || (token.letter == 'h' && *number > 12))
            return std::nullopt;
        switch (token.letter) {
        case 'y': year = token.text.size() <= 2 ? 2000 + *number : *number; break;
        case 'M': month = *number; break;
        case 'd': day = *number; break;
        case 'H': hour = *number; break;
        case 'h': hour = *number % 12; break;
        case 'm': minute = *number; break;
        case 's': second = *number; break;
        default: millisecond = *number; break;
        }
    }
    if (afternoon && hour < 12)
        hour += 12;
    if (!text.empty() || !Exists(year, month, day, hour, minute, second))
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second).AddSeconds(millisecond / 1000.0);
}

std::string DateTime::Format(std::string_view format) const {
    std::string text;
    for (const Token& token : Tokenize(format)) {
        const auto write = [&](int number) { text += fmt::format("{:0{}}", number, token.text.size()); };
        switch (token.letter) {
        case 'y': write(token.text.size() <= 2 ? Year() % 100 : Year()); break;
        case 'M': write(Month()); break;
        case 'd': write(Day()); break;
        case 'H': write(Hour()); break;
        case 'h': write((Hour() + 11) % 12 + 1); break;
        case 'm': write(Minute()); break;
        case 's': write(Second()); break;
        case 'f': write(Millisecond()); break;
        case 't': text += Hour() < 12 ? "AM" : "PM"; break;
        default: text += token.text; break;
        }
    }
    return text;
}

int DateTime::Year() const {
    return int(chrono::year_month_day(DayOf(_milliseconds)).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(_milliseconds)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(_milliseconds)).day()));
}

int DateTime::Hour() const {
    return MillisecondOfDay(_milliseconds) / 3'600'000;
}

int DateTime::Minute() const {
    return MillisecondOfDay(_milliseconds) / 60'000 % 60;
}

int DateTime::Second() const {
    return MillisecondOfDay(_milliseconds) / 1000 % 60;
}

int DateTime::Millisecond() const {
    return MillisecondOfDay(_milliseconds) % 1000;
}

DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(_milliseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    DateTime midnight;
    midnight._milliseconds = MillisecondsAt(DayOf(_milliseconds));
    return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime sum;
    sum._milliseconds = std::clamp(ToInt64(double(_milliseconds) + Round(seconds * 1000)), Earliest, Latest);
    return sum;
}

DateTime DateTime::AddMonths(int months) const {
    const auto total = static_cast<int>(Clamp<std::int64_t>(Year() * 12LL + Month() - 1 + months, 12, 9999 * 12 + 11));
    const int year = total / 12;
    const int month = total % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).AddSeconds(*this - Date());
}

} // namespace Velkaro::Engine
