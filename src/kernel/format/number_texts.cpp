#include "kernel/format/number_texts.h"

#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "kernel/locale/culture.h"

namespace Velkaro::Core {

namespace {

constexpr NumberStyle SpaceSeparated{" ", "."};

struct Unit {
    const char* shortName;
    const char* longKey;
};

// Each entry is 1000 times the one before, starting at 10^6, because `Write` divides by 1000 per
// step; an entry added or left out in the middle shifts the units after it. Some short names
// differ by case alone: `q` is 10^15, `Q` is 10^18.
constexpr Unit Units[] = {
    {"M", "CM_MILLION"},
    {"B", "CM_BILLION"},
    {"T", "CM_TRILLION"},
    {"q", "CM_QUADRILLION"},
    {"Q", "CM_QUINTILLION"},
    {"s", "CM_SEXTILLION"},
    {"S", "CM_SEPTILLION"},
    {"o", "CM_OCTILLION"},
    {"N", "CM_NONILLION"},
    {"d", "CM_DECILLION"},
    {"U", "CM_UNDECILLION"},
    {"D", "CM_DUODECILLION"},
    {"Td", "CM_TREDECILLION"},
    {"qd", "CM_QUATTORDECILLION"},
    {"Qd", "CM_QUINDECILLION"},
    {"sd", "CM_SEXDECILLION"},
    {"Sd", "CM_SEPTENDECILLION"},
    {"Od", "CM_OCTODECILLION"},
    {"Nd", "CM_NOVEMDECILLION"},
    {"V", "CM_VIGINTILLION"},
    {"Uv", "CM_UNVIGINTILLION"},
    {"Dv", "CM_DUOVIGINTILLION"},
    {"Tv", "CM_TRESVIGINTILLION"},
    {"qv", "CM_QUATTUORVIGINTILLION"},
    {"Qv", "CM_QUINQUAVIGINTILLION"},
    {"sv", "CM_SESVIGINTILLION"},
    {"Sv", "CM_SEPTEMVIGINTILLION"},
    {"Ov", "CM_OCTOVIGINTILLION"},
    {"Nv", "CM_NOVEMVIGINTILLION"},
    {"Tg", "CM_TRIGINTILLION"},
    {"Ut", "CM_UNTRIGINTILLION"},
    {"Dt", "CM_DUOTRIGINTILLION"},
    {"Tt", "CM_TRESTRIGINTILLION"},
    {"qt", "CM_QUATTUORTRIGINTILLION"},
    {"Qt", "CM_QUINQUATRIGINTILLION"},
    {"st", "CM_SESTRIGINTILLION"},
    {"St", "CM_SEPTENTRIGINTILLION"},
    {"Ot", "CM_OCTOTRIGINTILLION"},
    {"Nt", "CM_NOVENTRIGINTILLION"},
};

/// How one of the forms writes an amount.
struct UnitStyle {
    // Format for amounts under 100; from there up to 10^8 it is N0 in every style.
    const char* belowHundred = "N0";
    const char* inUnit = "N0";
    bool longName = false;
    // Follows the unit name, or stands alone as the unit below 10^8.
    const char* rate = "";
};

ExtensionsUtil::NumberWithUnit Write(double value, const UnitStyle& style) {
    if (value < 1e8)
        return {ToDotSeparated(value, value < 100 ? style.belowHundred : "N0"), style.rate};

    // From here `value` counts millions: 2.5e9 becomes 2500, is too large for M, and after one
    // division is 2.5 in B.
    value /= 1e6;
    for (const Unit& unit : Units) {
        // Just short of 1000, as repeated division leaves a little less than it should.
        if (value < 999.99999999) {
            // The singular key needs exactly 1, so 1e9 asks for CM_BILLION and 2.5e9 for
            // CM_BILLIONS.
            const std::string longKey = std::string(unit.longKey) + (value == 1 ? "" : "S");
            const std::string name = style.longName ? Localization::Get(longKey, "COMMON") : unit.shortName;
            return {ToDotSeparated(value, style.inUnit), name + style.rate};
        }
        value /= 1000;
    }
    // Reached from about 1e123 on, past the last unit; the text takes the place of the number, and
    // the rate is dropped.
    return {Localization::Get("CM_A_LOT", "COMMON"), ""};
}

} // namespace

std::string ToDotSeparated(int value, std::string_view format) {
    return FormatNumber(value, format, Culture::Current().numbers);
}

std::string ToDotSeparated(float value, std::string_view format) {
    return FormatNumber(value, format, Culture::Current().numbers);
}

std::string ToDotSeparated(double value, std::string_view format) {
    return FormatNumber(value, format, Culture::OfDeviceLanguage().numbers);
}

std::string ToSpaceSeparated(int value, std::string_view format) {
    return FormatNumber(value, format, SpaceSeparated);
}

std::string ToSpaceSeparated(float value, std::string_view format) {
    return FormatNumber(value, format, SpaceSeparated);
}

std::string ToSpaceSeparated(double value, std::string_view format) {
    return FormatNumber(value, format, SpaceSeparated);
}

namespace ExtensionsUtil {

NumberWithUnit ToShortUnit(double value) {
    return Write(value, {.belowHundred = "N2", .inUnit = "N3"});
}

NumberWithUnit ToShortNoDecimalsInUnit(double value) {
    return Write(value, {.belowHundred = "N2"});
}

NumberWithUnit ToShortNeverDecimalsInUnit(double value) {
    return Write(value, {});
}

// Gives the same texts as `ToShortNeverDecimalsInUnit`.
NumberWithUnit ToShortNoDecimalsUnit(double value) {
    return Write(value, {});
}

NumberWithUnit ToLongUnit(double value) {
    return Write(value, {.belowHundred = "N2", .inUnit = "N3", .longName = true});
}

NumberWithUnit ToLongNoDecimalsUnit(double value) {
    return Write(value, {.longName = true});
}

NumberWithUnit ToPerSecondUnit(double value) {
    return Write(value, {.belowHundred = "N2", .inUnit = "N3", .rate = "/sec"});
}

NumberWithUnit ToNoDecimalsPerMinuteUnit(double value) {
    return Write(value, {.rate = "/min"});
}

// Drops the unit, so 2e9 gives the same text as 2.
std::string ToNoDecimalsNoUnit(double value) {
    return Write(value, {}).number;
}

// Joins the two without a blank.
std::string ToShortUnitWithUnits(double value) {
    const auto [number, unit] = ToShortUnit(value);
    return number + unit;
}

void TestUnits(std::span<const double> values) {
    for (const double value : values) {
        std::string row = ToText(value);
        // `ToNoDecimalsNoUnit` returns one string rather than a pair, so it cannot join this list
        // and is added at the end of the row.
        for (const auto form : {ToShortUnit, ToShortNoDecimalsInUnit, ToShortNeverDecimalsInUnit, ToShortNoDecimalsUnit,
                                ToLongUnit, ToLongNoDecimalsUnit, ToPerSecondUnit, ToNoDecimalsPerMinuteUnit}) {
            const auto [number, unit] = form(value);
            row += fmt::format("\t{} {}", number, unit);
        }
        Log::Message("{}\t{}", row, ToNoDecimalsNoUnit(value));
    }
}

} // namespace ExtensionsUtil

} // namespace Velkaro::Core
