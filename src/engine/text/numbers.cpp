#include "engine/text/numbers.h"

#include "engine/core/error.h"
#include "engine/text/strings.h"

#include <algorithm>
#include <array>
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
    std::string_view token = text.substr(0, text.find_last_not_of(Strings::WhiteSpace) + 1);
    token.remove_prefix(std::min(token.find_first_not_of(Strings::WhiteSpace), token.size()));
    const std::size_t digits = !token.empty() && (token[0] == '+' || token[0] == '-');
    if (token.size() <= digits || (!IsDigit(token[digits]) && token[digits] != '.'))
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

/// The value 0.<digits> × 10^point. The digits have no zero at either end, so zero has none at all. They sit in the
/// record itself, so that formatting a number asks nothing of the heap but room for its text.
struct Decimal {
    /// Enough for the 19 digits of any 64-bit integer and the 17 that a double may be asked for.
    static constexpr int Capacity = 24;

    std::array<char, Capacity> stored{};
    int count = 0;
    int point = 0;
    bool negative = false;

    static Decimal Of(double value, int significantDigits) {
        std::array<char, 64> text{};
        const auto written =
            fmt::format_to_n(text.data(), text.size(), "{:.{}e}", std::abs(value), significantDigits - 1);
        const std::string_view scientific(text.data(), std::min(written.size, text.size()));
        const std::size_t exponent = scientific.find('e');
        Decimal number{.point = ParseInt(scientific.substr(exponent + 1)) + 1, .negative = value < 0};
        for (const char mark : scientific.substr(0, exponent))
            if (mark != '.')
                number.Push(mark);
        return number.Tidied();
    }

    static Decimal Of(std::int64_t value) {
        std::array<char, 24> text{};
        const std::string_view digits(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
        Decimal number{.negative = value < 0};
        for (const char mark : digits.substr(value < 0))
            number.Push(mark);
        number.point = number.count;
        return number.Tidied();
    }

    std::string_view Digits() const { return {stored.data(), static_cast<std::size_t>(count)}; }

    void Push(char digit) {
        if (count == Capacity)
            throw Error("A number has more than {} digits", Capacity);
        stored[count++] = digit;
    }

    Decimal Tidied() const {
        Decimal kept = *this;
        while (kept.count > 0 && kept.stored[kept.count - 1] == '0')
            --kept.count;
        return kept.count == 0 ? Decimal{} : kept;
    }

    Decimal Shifted(int places) const {
        Decimal moved = *this;
        moved.point += places;
        return moved.Tidied();
    }

    Decimal Rounded(int decimals) const {
        const int kept = point + decimals;
        if (kept < 0)
            return {};
        Decimal result = *this;
        result.count = std::min(kept, count);
        if (DigitAt(kept) < '5')
            return result.Tidied();
        while (result.count > 0 && result.stored[result.count - 1] == '9')
            --result.count;
        if (result.count == 0) {
            result.Push('1');
            ++result.point;
            return result;
        }
        ++result.stored[result.count - 1];
        return result;
    }

    char DigitAt(int index) const { return index >= 0 && index < count ? stored[index] : '0'; }
    std::string_view Sign() const { return negative ? "-" : ""; }
};

/// How a number is laid out without an exponent.
struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Write(const Decimal& exact, const Layout& layout, const NumberStyle& style) {
    const Decimal number = exact.Rounded(layout.maxDecimals);
    std::string text(number.Sign());
    text += layout.prefix;
    for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1)
            text += style.groupSeparator;
    }
    const int decimals = std::max(layout.minDecimals, number.count - number.point);
    if (decimals > 0)
        text += style.decimalSeparator;
    for (int place = 0; place < decimals; ++place)
        text += number.DigitAt(number.point + place);
    text += layout.suffix;
    return text;
}

std::string WriteGeneral(const Decimal& exact, int precision, const NumberStyle& style) {
    const Decimal number = exact.Rounded(precision - exact.point);
    const Layout allDigits{.maxDecimals = precision + 4};
    const int exponent = number.point - 1;
    if (exponent < precision && exponent > -5)
        return Write(number, allDigits, style);
    return fmt::format("{}E{:+03}", Write(number.Shifted(-exponent), allDigits, style), exponent);
}

/// The places that the whole part asks for at least: its marks without the group commas and the leading "#".
int MinimumWhole(std::string_view whole) {
    int places = 0;
    bool started = false;
    for (const char mark : whole) {
        if (mark == ',')
            continue;
        started = started || mark != '#';
        places += started;
    }
    return places;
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
        .minWhole = MinimumWhole(whole),
        .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
        .maxDecimals = static_cast<int>(decimals.size()),
        .grouped = Strings::Contains(whole, ","),
        .prefix = picture.substr(0, first),
        .suffix = picture.substr(end),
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
