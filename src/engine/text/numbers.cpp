#include "engine/text/numbers.h"

#include "engine/core/error.h"
#include "engine/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Velkaro::Engine {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int IntegerDigits = 19;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    const std::string token = Strings::Trim(text);
    const char* afterSign = token.c_str() + (token[0] == '+' || token[0] == '-');
    if (!IsDigit(*afterSign) && *afterSign != '.')
        return std::nullopt;

    T value{};
    const char* end = token.data() + token.size();
    const std::from_chars_result result = std::from_chars(token.data() + (token[0] == '+'), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view kind) {
    if (!value)
        throw ParseError("\"{}\" is not {}", text, kind);
    return *value;
}

/// The value 0.<digits> × 10^point. The digits have no zero at either end, so zero has none at all.
struct Decimal {
    std::string digits;
    int point = 0;
    bool negative = false;

    static Decimal Of(double value, int significantDigits) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const std::size_t exponent = text.find('e');
        return Decimal{Strings::Replace(text.substr(0, exponent), ".", ""), ParseInt(text.substr(exponent + 1)) + 1,
                       value < 0}
            .Tidied();
    }

    static Decimal Of(std::int64_t value) {
        const std::string digits = Strings::TrimStart(std::to_string(value), "-");
        return Decimal{digits, static_cast<int>(digits.size()), value < 0}.Tidied();
    }

    Decimal Tidied() const {
        std::string kept = Strings::TrimEnd(digits, "0");
        return kept.empty() ? Decimal{} : Decimal{std::move(kept), point, negative};
    }

    Decimal Shifted(int places) const { return Decimal{digits, point + places, negative}.Tidied(); }

    Decimal Rounded(int decimals) const {
        const int count = point + decimals;
        if (count < 0)
            return {};
        Decimal result{digits.substr(0, count), point, negative};
        if (DigitAt(count) < '5')
            return result.Tidied();
        result.digits = Strings::TrimEnd(result.digits, "9");
        if (result.digits.empty())
            return {"1", point + 1, negative};
        ++result.digits.back();
        return result;
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    std::string Sign() const { return negative ? "-" : ""; }
};

/// How a number is laid out without an exponent.
struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string prefix;
    std::string suffix;
};

std::string Write(const Decimal& exact, const Layout& layout, const NumberStyle& style) {
    const Decimal number = exact.Rounded(layout.maxDecimals);
    std::string text = number.Sign() + layout.prefix;
    for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1)
            text += style.groupSeparator;
    }
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0)
        text += style.decimalSeparator;
    for (int place = 0; place < decimals; ++place)
        text += number.DigitAt(number.point + place);
    return text + layout.suffix;
}

std::string WriteGeneral(const Decimal& exact, int precision, const NumberStyle& style) {
    const Decimal number = exact.Rounded(precision - exact.point);
    const Layout allDigits{.maxDecimals = precision + 4};
    const int exponent = number.point - 1;
    if (exponent < precision && exponent > -5)
        return Write(number, allDigits, style);
    return fmt::format("{}E{:+03}", Write(number.Shifted(-exponent), allDigits, style), exponent);
}

std::string WritePicture(const Decimal& number, std::string_view picture, const NumberStyle& style) {
    const std::size_t first = picture.find_first_of("#0.");
    if (first == picture.npos)
        throw ParseError("\"{}\" is no number format", picture);
    const std::size_t end = std::min(picture.find_first_not_of("#0,.", first), picture.size());
    const std::string_view places = picture.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));

    const Layout layout{
        .minWhole = static_cast<int>(Strings::TrimStart(Strings::Replace(whole, ",", ""), "#").size()),
        .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
        .maxDecimals = static_cast<int>(decimals.size()),
        .grouped = Strings::Contains(whole, ","),
        .prefix = std::string(picture.substr(0, first)),
        .suffix = std::string(picture.substr(end)),
    };
    return Write(number.Shifted(Strings::Contains(picture, "%") ? 2 : 0), layout, style);
}

/// A format such as "N2".
struct LetterFormat {
    char letter;
    std::optional<int> precision;

    static std::optional<LetterFormat> Parse(std::string_view format) {
        if (format.empty())
            return LetterFormat{'G'};
        const char letter = static_cast<char>(format[0] & ~0x20);
        if (letter < 'A' || letter > 'Z' || format.size() > 3 || !std::ranges::all_of(format.substr(1), IsDigit))
            return std::nullopt;
        return LetterFormat{letter, TryParseInt(format.substr(1))};
    }
};

std::string Format(const Decimal& number, int plainDigits, std::string_view format, const NumberStyle& style) {
    const std::optional<LetterFormat> standard = LetterFormat::Parse(format);
    if (!standard)
        return WritePicture(number, format, style);

    const int decimals = standard->precision.value_or(2);
    switch (standard->letter) {
    case 'G': return WriteGeneral(number, standard->precision > 0 ? *standard->precision : plainDigits, style);
    case 'F': return Write(number, {1, decimals, decimals}, style);
    case 'N': return Write(number, {1, decimals, decimals, true}, style);
    case 'P': return Write(number.Shifted(2), {1, decimals, decimals, true, "", "%"}, style);
    default: throw ParseError("\"{}\" is no format for this kind of number", format);
    }
}

std::string FormatReal(double value, int plainDigits, std::string_view format, const NumberStyle& style) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return Format(Decimal::Of(value, plainDigits), plainDigits, format, style);
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<std::uint32_t> TryParseUInt32(std::string_view text) {
    return TryParse<std::uint32_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<double> TryParseGroupedDouble(std::string_view text) {
    const std::size_t wholeEnd = text.find_first_of(".eE");
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ',' || i > wholeEnd || i == 0 || !IsDigit(text[i - 1]))
            plain += text[i];
    return TryParseDouble(plain);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int ParseInt(std::string_view text) {
    return Required(TryParseInt(text), text, "a 32-bit integer");
}

std::int64_t ParseInt64(std::string_view text) {
    return Required(TryParseInt64(text), text, "a 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return Required(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return Required(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Required(TryParseBool(text), text, "true or false");
}

std::string ToText(float value) {
    return FormatNumber(value, {});
}

std::string ToText(double value) {
    return FormatNumber(value, {});
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string FormatNumber(double value, std::string_view format, const NumberStyle& style) {
    return FormatReal(value, DoubleDigits, format, style);
}

std::string FormatNumber(float value, std::string_view format, const NumberStyle& style) {
    return FormatReal(value, FloatDigits, format, style);
}

std::string FormatNumber(std::int64_t value, std::string_view format, const NumberStyle& style) {
    const std::optional<LetterFormat> standard = LetterFormat::Parse(format);
    const int width = standard ? std::max(standard->precision.value_or(1), 1) : 1;
    if (standard && standard->letter == 'D')
        return Write(Decimal::Of(value), {.minWhole = width}, style);
    if (standard && standard->letter == 'X') {
        const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), width);
        return format[0] == 'X' ? Strings::ToUpper(hex) : hex;
    }
    return Format(Decimal::Of(value), IntegerDigits, format, style);
}

} // namespace Velkaro::Engine
