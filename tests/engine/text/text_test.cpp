/*
 * Pins down how text is read and written: numbers, patterns, strings, UTF-8, CSV and dates. The
 * tests call the functions directly, without an engine, and much of the input is malformed or lies
 * on a boundary. The `TryParse` functions answer bad input with an empty result, while
 * `ParseBool`, the formatters and the CSV reader throw.
 */
#include "engine/core/error.h"
#include "engine/text/csv.h"
#include "engine/text/date_time.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Numbers, ParseOnlyWholeTokensThatFit) {
    EXPECT_EQ(TryParseInt(" +42 "), 42);
    EXPECT_EQ(TryParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(TryParseInt64("2147483648"), 2147483648);
    // Spaces around a number are allowed but not inside it, and 2147483648 is one more than 32
    // bits with a sign can hold.
    for (const char* bad : {"", " ", "-", "+-1", "1.0", "1 2", "12a", "0x10", "2147483648", "1,000"})
        EXPECT_FALSE(TryParseInt(bad)) << bad;

    EXPECT_EQ(TryParseDouble("-.5e1"), -5);
    // "1e39" would fit a double but is beyond the largest float, about 3.4e38.
    for (const char* bad : {".", "1,5", "nan", "inf", "1e", "1e39", "1.5f"})
        EXPECT_FALSE(TryParseFloat(bad)) << bad;
    EXPECT_EQ(TryParseGroupedDouble("1,250.5"), 1250.5);
    // Commas group digits only before the decimal point, so the European order is refused rather
    // than misread.
    EXPECT_FALSE(TryParseGroupedDouble("1.250,5"));
    EXPECT_FALSE(TryParseUInt32("-1"));
    EXPECT_EQ(TryParseBool(" TRUE"), true);
    EXPECT_THROW(ParseBool("1"), ParseError);
}

TEST(Numbers, PlainTextHasSevenOrFifteenDigits) {
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(1.0f / 3), "0.3333333");
    EXPECT_EQ(ToText(1234567.0f), "1234567");
    // Eight digits do not fit into seven, so the number is rounded and takes an exponent.
    EXPECT_EQ(ToText(12345678.0f), "1.234568E+07");
    // The sum is really 0.30000000000000004, which fifteen digits round to 0.3.
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(0.0001), "0.0001");
    EXPECT_EQ(ToText(-0.000015), "-1.5E-05");
    // Negative zero loses its sign.
    EXPECT_EQ(ToText(-0.0), "0");
    EXPECT_EQ(ToText(true), "True");
}

TEST(Numbers, Formats) {
    // Rounding comes before grouping and the sign: 999.5 becomes 1,000, and -0.004 becomes zero
    // and drops its minus. The double nearest to 2.675 lies slightly below it, so the expected
    // 2.68 needs rounding by decimal digits. A percent sign multiplies by 100, which turns 0.125
    // into 12.5.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567.891, "N2", "1,234,567.89"},
        {999.5, "N0", "1,000"},
        {-0.004, "N2", "0.00"},
        {2.675, "F2", "2.68"},
        {0.256, "P0", "26%"},
        {-1234.5, "#,0.00", "-1,234.50"},
        {0.5, "#.0######", ".5"},
        {3, "#.0######", "3.0"},
        {1.250004, "0.#####", "1.25"},
        {7, "00", "07"},
        {0, "#0", "0"},
        {0.125, "+0.#%", "+12.5%"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(FormatNumber(value, format), text);

    EXPECT_EQ(FormatNumber(-7, "d4"), "-0007");
    EXPECT_EQ(FormatNumber(10, "X2"), "0A");
    // The smallest value has no positive counterpart in 64 bits, so simply negating it to print
    // the digits would overflow.
    EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(1234.5f, "#,0.00", {" ", ","}), "1 234,50");
    // The D format is for integers, so a double is refused.
    EXPECT_THROW(FormatNumber(1.5, "D2"), ParseError);
}

TEST(Pattern, FillsPlaceholdersAndRefusesBrokenOnes) {
    // Doubled braces stand for one, so "{{{0:N0}}}" is a brace, the number and a brace. A width of
    // 4 pads "1.5" on the left, and -4 pads it on the right.
    EXPECT_EQ(FormatPattern("{1} {{{0:N0}}} [{2,4}|{2,-4}] {3}", 12000, "Wood", 1.5f, false),
              "Wood {12,000} [ 1.5|1.5 ] False");
    for (const char* bad : {"{", "}", "{0", "{1}", "{-1}", "{a}", "{0,99999999}"})
        EXPECT_THROW(FormatPattern(bad, 1), ParseError) << bad;
}

TEST(Strings, SplitTrimAndCase) {
    EXPECT_THAT(Strings::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    // The text starts with the separator, so the first piece is empty and is dropped.
    EXPECT_THAT(Strings::Split("],[1],[2", "],[", Strings::Empties::Drop), ElementsAre("1", "2"));
    EXPECT_EQ(Strings::Trim(" \t"), "");
    // The first two letters become one "a" and the third stays. The result is not searched again,
    // or it would shrink to "a".
    EXPECT_EQ(Strings::Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
    // The signs × and ÷ lie 32 places apart among the accented letters, just as the two cases of a
    // letter do, so a plain shift would turn one into the other.
    EXPECT_EQ(Strings::ToLower("SÍ ŁÓDŹ МИР ×"), "sí łódź мир ×");
    EXPECT_EQ(Strings::ToUpper("días ёж ÷"), "DÍAS ЁЖ ÷");
    EXPECT_LT(Strings::CompareIgnoreCase("apple", "BANANA"), 0);
    EXPECT_TRUE(Strings::EqualsIgnoreCase("Gems_2", "gEMS_2"));
    EXPECT_TRUE(Strings::EqualsIgnoreCase("Días", "DÍAS"));
    // These two signs also differ by 32, like an ASCII letter and its capital, but they are not
    // letters.
    EXPECT_FALSE(Strings::EqualsIgnoreCase("gems@", "GEMS`"));
    EXPECT_FALSE(Strings::EqualsIgnoreCase("gem", "gems"));
}

TEST(Utf8, CountsCharactersAndReplacesMalformedBytes) {
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("añ€😀")), "añ€😀");
    EXPECT_EQ(Utf8::Substring("añ€😀", 1, 2), "ñ€");
    // Each malformed byte gets its own replacement, so the sequence of four bytes gives four.
    for (const char* bad : {"\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"})
        EXPECT_EQ(Utf8::Decode(bad), std::u32string(std::strlen(bad), Utf8::Replacement));
}

TEST(Csv, ReadsQuotesAndAnyLineEnding) {
    const std::vector<CsvRow> rows = ParseCsv("\xEF\xBB\xBFkey,\"a,\"\"b\"\"\r\nc\"\r\n\r\nlast,");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].cells, ElementsAre("key", "a,\"b\"\nc"));
    EXPECT_THAT(rows[1].cells, ElementsAre("last", ""));
    EXPECT_EQ(rows[1].line, 4);
    // An unclosed quote is reported at the line where it opened, not at the end of the text.
    for (const char* bad : {"a\n\"open\n", "a\n\"closed\"more"})
        EXPECT_THAT([&] { ParseCsv(bad, "UI.csv"); }, ThrowsMessage<ParseError>(HasSubstr("UI.csv:2")));
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime moment = DateTime::FromUnixSeconds(1700000000.25);
    EXPECT_EQ(moment.Format("yyyy-MM-dd'T'HH:mm:ss.fff h tt"), "2023-11-14T22:13:20.250 10 PM");
    EXPECT_EQ(moment.Weekday(), DayOfWeek::Tuesday);
    // Rounds down, so one second before 1970 belongs to the day before.
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).Date(), DateTime(1969, 12, 31));
    // February has no 31st, so the day is cut to the last of the month, and the hour stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(1), DateTime(2024, 2, 29, 5));
    // A time beyond the calendar is held at its last year instead of overflowing.
    EXPECT_EQ(DateTime::FromUnixSeconds(1e300).Year(), 9999);
    EXPECT_THROW(DateTime(2023, 2, 29), Error);
}

TEST(DateTime, ParsesExactly) {
    constexpr const char* format = "yyyy-MM-dd hh:mm";
    // "hh" is a 12-hour field, which is why 18:00 is refused below. With "tt", 12:05 PM stays at
    // hour 12.
    EXPECT_EQ(DateTime::TryParse("2020-01-02 09:30", format), DateTime(2020, 1, 2, 9, 30));
    EXPECT_EQ(DateTime::TryParse("2/1/2020 12:05 PM", "d/M/yyyy h:mm tt"), DateTime(2020, 1, 2, 12, 5));
    for (const char* bad : {"2020-01-02 18:00", "2020-01-02 09:00:00", "2020/01/02 09:00", "2020-1-02 09:00",
                            "2020-02-30 09:00", "2020-13-01 09:00", ""})
        EXPECT_FALSE(DateTime::TryParse(bad, format)) << bad;
}

} // namespace
} // namespace Velkaro::Testing
