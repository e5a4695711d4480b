/*
 * Shortens amounts to a few digits and a suffix, cuts them to round values, and writes Roman
 * numerals. `ToShortNumber` and `Prettify` work on the absolute value and put the sign back
 * afterwards, so that cutting goes towards zero for negative amounts too. The digit count of the
 * whole part drives the steps: it yields the divisor, the number of decimals and the suffix.
 */
#include "kernel/format/prettifier_service.h"

#include "engine/core/math.h"
#include "engine/text/strings.h"
#include "kernel/locale/culture.h"

#include <cmath>
#include <stdexcept>

namespace Velkaro::Core::PrettifierService {

namespace {

// Indexed by the count of three-digit groups taken off, so D stands for 10^33 and amounts of 37
// digits or more get "TOO MUCH".
constexpr std::string_view Suffixes[] = {"", "k", "M", "B", "T", "q", "Q", "s", "S", "O", "N", "D"};

/// Taken to 15 significant digits, which drops the noise of binary fractions.
double Significant(double value) {
    return TryParseDouble(ToText(value)).value_or(value);
}

double Floor(double value) {
    // 0.29 x 100 is held as 28.999999999999996 and would floor to 28 without `Significant`.
    return std::floor(Significant(value));
}

double PowerOfTen(int exponent) {
    return std::pow(10.0, exponent);
}

/// Never gives a negative zero.
double WithSignOf(double value, double magnitude) {
    return value < 0 && magnitude != 0 ? -magnitude : magnitude;
}

} // namespace

std::string ToShortNumber(double value, int precission, bool addSign) {
    const NumberStyle& style = Culture::Current().numbers;
    const std::string sign = addSign && value >= 0 ? "+" : "";
    const double amount = Significant(std::abs(value));
    if (!ShouldShortenNumber(amount, precission))
        return sign + FormatNumber(WithSignOf(value, std::floor(amount)), "N0", style);

    // Floored first because `CountDigits` rounds: 999,999.7 would count as 7 digits and come out
    // as 0.99 M at precision 2.
    const int digits = CountDigits(std::floor(amount));
    const double shortened = WithSignOf(value, ConvertToShortNumber(amount, precission, digits));
    return sign + Strings::Replace(ToText(shortened), ".", style.decimalSeparator) + " " +
           GetSymbolForShortNumber(digits);
}

double Prettify(double value, int precission) {
    const double whole = Floor(std::abs(value));
    return WithSignOf(value, whole < 10 ? whole : ConvertToPrettyNumber(whole, precission, CountDigits(whole)));
}

float Prettify(float value, int precission) {
    return static_cast<float>(Prettify(static_cast<double>(value), precission));
}

int Prettify(int value, int precission) {
    return RoundToInt(Prettify(static_cast<float>(value), precission));
}

std::int64_t Prettify(std::int64_t value, int precission) {
    return ToInt64(Prettify(static_cast<double>(value), precission));
}

std::string ToShortPrettyNumber(double value, int precission) {
    const double pretty = Prettify(value, precission);
    // 1,234,567 at precision 2 is 1,230,000 here: 7 digits leave 1 before the point, so 2 decimals
    // complete 1.23 M.
    const int digitsBeforePoint = (CountDigits(pretty) + 2) % 3 + 1;
    const int decimals = precission > 2 ? 0 : std::max(0, precission + 1 - digitsBeforePoint);
    return ToShortNumber(pretty, decimals);
}

std::string ToRoman(int number) {
    static constexpr std::pair<int, std::string_view> Numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

    if (number < 0 || number > 3999)
        throw std::out_of_range("insert value between 1 and 3999");
    std::string text;
    // Needs the values in falling order, pairs such as CM included: 1994 takes M, CM, XC and IV.
    for (const auto& [value, numeral] : Numerals)
        for (; number >= value; number -= value)
            text += numeral;
    return text;
}

int CountDigits(double value) {
    // Counting characters leaves out group separators and a minus sign; 0 has one digit.
    return static_cast<int>(
        std::ranges::count_if(FormatNumber(value, "N0"), [](char mark) { return mark >= '0' && mark <= '9'; }));
}

bool ShouldShortenNumber(double value, int precission) {
    return std::abs(value) >= (precission >= 2 ? 10000 : 1000);
}

int CalculateMagnitude(int digitsCount) {
    return digitsCount < 4 ? 0 : (digitsCount - 1) / 3;
}

double CalculateConversorValue(int digitsCount, int /*precission*/) {
    return PowerOfTen(3 * CalculateMagnitude(digitsCount));
}

int GetPrecission(int digitsCount, int precission) {
    return precission >= 2 && digitsCount >= 6 && digitsCount % 3 == 0 ? 1 : precission;
}

double ConvertToShortNumber(double value, int precission, int digitsCount) {
    const double scale = digitsCount < 4 ? 1 : PowerOfTen(GetPrecission(digitsCount, precission));
    // 123456 at precision 2 has 6 digits, so `scale` is 10: 123.456 becomes 1234.56, is cut to
    // 1234 and gives 123.4.
    return Floor(value / CalculateConversorValue(digitsCount, precission) * scale) / scale;
}

// The short number does not tell its size, hence the original digit count: 12.34 with 5 digits
// gives 12340.
double ConvertToFullNumber(double shortNumber, int originalDigitsCount, int precission) {
    return Floor(CalculateConversorValue(originalDigitsCount, precission) * shortNumber);
}

double ConvertToPrettyNumber(double value, int precission, int digitsCount) {
    // The exponent stops at 0 to keep whole steps: 6 digits at precision 1 give 10^4, 2 digits at
    // precision 2 give 1.
    const double step = PowerOfTen(std::max(0, digitsCount - 1 - std::clamp(precission, 0, 2)));
    return Significant(Floor(value / step) * step);
}

std::string GetSymbolForShortNumber(int digitsCount) {
    const int index = CalculateMagnitude(digitsCount);
    return std::string(index < std::ssize(Suffixes) ? Suffixes[index] : "TOO MUCH");
}

} // namespace Velkaro::Core::PrettifierService
