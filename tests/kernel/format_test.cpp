/*
 * Pins down how the kernel turns values into text and reads them back, with assertion tolerance
 * and some geometry at the end. Pure conversions are called directly, while a test that depends on
 * bound services first creates a `KernelEngine`, whose container supplies the locale, the
 * analytics and the rest. Assets are mounted before the scene that uses them is loaded. Much of
 * the reading code answers bad input with a default instead of an exception, so the expected
 * fallbacks matter as much as the regular results.
 */
#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "kernel/data/data_reader.h"
#include "kernel/diagnostics/assertion_system.h"
#include "kernel/diagnostics/debug.h"
#include "kernel/format/number_texts.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/format/time_texts.h"
#include "kernel/locale/culture.h"
#include "kernel/time/date_time_extensions.h"
#include "kernel/utils/color_library.h"
#include "kernel/utils/colors.h"
#include "kernel/utils/enum_base_type.h"
#include "kernel/utils/math_extra.h"
#include "kernel/utils/preferences_x.h"
#include "kernel/utils/string_extensions.h"
#include "tests/kernel/support/kernel_engine.h"

namespace Velkaro::Core {

namespace {

using namespace Testing;
using namespace PrettifierService;
using testing::ElementsAre;

struct Case {
    double value;
    int precission;
    const char* text;
};

TEST(Prettifier, CutsAndShortens) {
    // Digits are cut, not rounded, and at most four stay: 12345 becomes 12.34 k, but 123456
    // becomes 123.4 k although two decimals are allowed. For the same reason 999999.6 stays at
    // 999.9 k and does not move up to 1 M. The cut must still forgive binary noise: 1.15 * 100 is
    // stored just below 115 and has to print 115, not 114.99. A negative value that is cut to
    // nothing loses its sign.
    for (const auto& [value, precission, text] : std::vector<Case>{{999, 2, "999"},
                                                                   {1234, 2, "1,234"},
                                                                   {12345, 2, "12.34 k"},
                                                                   {123456, 2, "123.4 k"},
                                                                   {1234567, 2, "1.23 M"},
                                                                   {2000, 1, "2 k"},
                                                                   {1500, 0, "1 k"},
                                                                   {-1500, 1, "-1.5 k"},
                                                                   {-0.5, 2, "0"},
                                                                   {1e35, 2, "100 D"},
                                                                   {1e36, 2, "1 TOO MUCH"},
                                                                   {1.15 * 100, 2, "115"},
                                                                   {1150000, 2, "1.15 M"},
                                                                   {999999.6, 0, "999 k"},
                                                                   {999999.6, 2, "999.9 k"}})
        EXPECT_EQ(ToShortNumber(value, precission), text);
    EXPECT_EQ(ToShortNumber(0, 2, true), "+0");

    // Here the precision counts leading digits: `precission` + 1 of them survive and the rest
    // become zeros. 123456 at 1 keeps 12 and gives 120 k; 12345678 at 2 keeps 123 and gives 12.3
    // M.
    for (const auto& [value, precission, text] : std::vector<Case>{{123456, 1, "120 k"},
                                                                   {1234567, 2, "1.23 M"},
                                                                   {12345678, 2, "12.3 M"},
                                                                   {1234, 2, "1,230"},
                                                                   {-2345, 0, "-2 k"},
                                                                   {15, 2, "15"},
                                                                   {5e11, 0, "500 B"},
                                                                   {3e29, 1, "300 O"}})
        EXPECT_EQ(ToShortPrettyNumber(value, precission), text);

    EXPECT_EQ(ToRoman(1994), "MCMXCIV");
    EXPECT_THROW(ToRoman(4000), std::out_of_range);
}

TEST(Culture, ShapesWhatIsShownButNotWhatIsRead) {
    KernelEngine engine;
    // A later binding wins, so this replaces the en-US locale that `KernelEngine` installs.
    engine.GetContainer().BindInstance(std::make_shared<FixedLocale>("de-AT")).As<Platform::ILocale>();
    EXPECT_EQ(LanguageUtil::GetDeviceLanguage(), "German");
    EXPECT_EQ(ToShortNumber(12345, 2), "12,34 k");
    EXPECT_EQ(ToDotSeparated(1234.5f), "1.234,50");
    EXPECT_EQ(ToSpaceSeparated(1234.5f), "1 234.50");
    // Parsing must not follow the culture: German groups thousands with a dot, so 1.5 could
    // otherwise be read as 15.
    EXPECT_EQ(DataReader::ConvertString<float>("1.5"), 1.5f);
    EXPECT_THAT(ToFloatArray(std::vector<std::string>{"1.5"}), ElementsAre(1.5f));
}

TEST(Texts, OfTimesAndLargeAmounts) {
    KernelEngine engine;
    EXPECT_EQ(ToCronometer(59.9), "0:59");
    // Minutes are the largest unit by default and run past 59; hours appear once they are asked
    // for, as in 3725 = 3600 + 2 * 60 + 5.
    EXPECT_EQ(ToCronometer(7200), "120:00");
    EXPECT_EQ(ToCronometer(3725, TIME_UNIT::SECOND, TIME_UNIT::HOUR), "1:02:05");
    EXPECT_EQ(ToShortReadableTime(0), "0s");
    // 86405 is 86400 + 5; the empty hours and minutes between are left out, yet a time of zero
    // still yields 0s.
    EXPECT_EQ(ToShortReadableTime(86405), "1d 5s");
    EXPECT_EQ(ToLongReadableTime(3725, 2), "1 hour 2 minutes");
    EXPECT_EQ(ModuleTemplate::ToLongReadableTime(90061, 2), "1días 1horas");
    // 19 January 2025 is a Sunday, the last day of a week that starts on Monday, so the result
    // goes back six days and drops the time of day.
    EXPECT_EQ(StartOfWeek(DateTime(2025, 1, 19, 15), DayOfWeek::Monday), DateTime(2025, 1, 13));

    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(99.5), "99.50");
    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(1e15), "1.000q");
    EXPECT_EQ(ExtensionsUtil::ToLongNoDecimalsUnit(2e9).unit, "billion");
    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(1e200), "A lot");
}

// An enum made of objects. `Parse` returns a reference to the static object itself, so values can
// be compared by address, and `GetDefaultValue` is the answer for an unknown name.
struct Metal : EnumBaseType {
    explicit Metal(std::string_view name) : EnumBaseType(name) {}
    static std::vector<const Metal*> Members() { return {&Iron, &Gold}; }
    const EnumBaseType& GetDefaultValue() const override { return Iron; }
    static const Metal Iron, Gold;
};
const Metal Metal::Iron("Iron"), Metal::Gold("Gold");

TEST(Texts, AreReadLeniently) {
    KernelEngine engine;
    // An empty item counts as 0 and keeps its place, so later items do not shift; an entirely
    // empty text gives no items.
    EXPECT_THAT(ToIntArray("1,,3"), ElementsAre(1, 0, 3));
    EXPECT_THAT(ToDoubleArray(""), ElementsAre());
    EXPECT_FLOAT_EQ(FloatUtils::ParseFloat(" +15 % "), 0.15f);
    EXPECT_EQ(FloatUtils::ParseFloat("1,5"), 0);
    EXPECT_EQ(ToEnum<TIME_UNIT>("Hour"), TIME_UNIT::HOUR);
    EXPECT_EQ(ToEnum("week", TIME_UNIT::DAY), TIME_UNIT::DAY);
    EXPECT_EQ(ToDashSeparated("LevelUp now planB"), "Level_Up_now_planB");
    EXPECT_EQ(ColorExtensions::ToHex(ColorExtensions::ToColor("FF000080"), true), "#FF000080");
    EXPECT_EQ(ColorExtensions::ToColor("F00"), (Color{1, 0, 1, 1}));
    EXPECT_EQ(&EnumBaseType::Parse<Metal>(" gold "), &Metal::Gold);
    EXPECT_EQ(&EnumBaseType::Parse<Metal>("tin"), &Metal::Iron);
    EXPECT_THAT(Debug::Chop("abcdefghij", 4), ElementsAre("abcd", "efgh", "ij"));
}

TEST(ColorLibrary, TheFirstEntryOfAKeyHoldsAndAnUnknownKeyGivesTheDefault) {
    KernelEngine engine;
    Assets::Mount("plain.yaml", "colors: [{key: go, color: '#5DBB46'}, {key: go, color: '#E5533D'}]");
    Assets::Mount("dimmed.yaml", "defaultColor: '#B8B2A7'");
    const Color go = *Color::FromHex("#5DBB46"), white{1, 1, 1, 1}, disabled = *Color::FromHex("#B8B2A7");
    // Keys are matched with case, so Go is unknown. The plain library names no default and falls
    // back to white; the dimmed one has no entries and answers with its own default.
    const std::tuple<const char*, const char*, Color> cases[] = {
        {"plain", "go", go}, {"plain", "Go", white}, {"plain", "", white}, {"dimmed", "go", disabled}};
    for (const auto& [library, key, color] : cases) {
        const std::string scene =
            fmt::format("- {{name: Colors, DIColorLibraryInstaller: {{colorLibrary: {}}}}}", library);
        EXPECT_EQ(engine.LoadScene(scene).GetContainer().Resolve<IColorLibrary>().GetAssociatedColor(key), color)
            << library << " " << key;
    }
}

TEST(DataReader, ReadsSheetsByRowAndColumn) {
    KernelEngine engine;
    Assets::Mount("shared/ds_wares.csv",
                  "# prices\nid;price;note\r\naxe;12;sharp, heavy\n#saw;3\n\naxe;99\nrope;abc;\"a;b\"\nnail");
    engine.LoadScene("- {name: Sheets, DataReader: {}, ResourcesDatasetRepository: {}}");
    DataReader& reader = *DataReader::Instance();

    // The two axe rows, rope and nail make 4; comments, the blank line and the header are not
    // counted. A lookup by id takes the first axe, so its price is 12, not 99.
    EXPECT_EQ(reader.Iterate("ds_wares").size(), 4u);
    EXPECT_EQ(reader.GetRowColumnName<int>("ds_wares", "axe", "price"), 12);
    EXPECT_EQ(reader.GetValueFromRowColumnName("ds_wares", "axe", "note"), "sharp, heavy");
    EXPECT_EQ(reader.GetValueFromRowColumnName("ds_wares", "rope", "note"), "a;b");
    EXPECT_EQ(reader.GetValueFromRowColumnName("ds_wares", "nail", "note"), "");
    // An unknown column or sheet gives 0, whereas a cell that is there but holds no number, such
    // as abc, throws.
    EXPECT_EQ(reader.GetRowColumnName<int>("ds_wares", "axe", "weight"), 0);
    EXPECT_EQ(reader.GetRowColumnName<int>("ds_none", "axe", "price"), 0);
    EXPECT_THROW(reader.GetRowColumnName<int>("ds_wares", "rope", "price"), std::invalid_argument);
}

TEST(PreferencesX, KeepsWhatTheStoreCannot) {
    KernelEngine engine;
    Preferences::SetInt("two", 2);
    EXPECT_FALSE(PreferencesX::GetBool("two", true));
    EXPECT_TRUE(PreferencesX::GetBool("none", true));
    PreferencesX::SetLong("long", -5'000'000'001);
    EXPECT_EQ(PreferencesX::GetLong("long"), -5'000'000'001);
    PreferencesX::Set("path", std::vector<Vec2>{{1, 2}});
    EXPECT_THAT(PreferencesX::Get<std::vector<Vec2>>("path"), ElementsAre(Vec2(1, 2)));
    // The stored int is no `Vec2`, so the fallback comes back and the log names the key.
    EXPECT_EQ(PreferencesX::Get("two", Vec2(7)), Vec2(7));
    EXPECT_TRUE(engine.log.Contains("Corrupt preference file for two"));
}

TEST(AssertionSystem, ReportsOnlyTheResultThatItsModeNames) {
    KernelEngine engine;
    auto& assertions = engine.Resolve<IAssertionSystem>();
    // Floats are compared with a tolerance: just above 1 a float step is about 1.2e-7, which puts
    // these two four steps apart.
    EXPECT_TRUE(assertions.IsEqual(1.0f, 1.0000005f));
    EXPECT_FALSE(assertions.IsEqual(0, 3));
    EXPECT_TRUE(assertions.IsEqual(0, 0, "Zero", EErrorMode::OnTrue));
    // A denormal is no longer within a few of the smallest steps of zero.
    EXPECT_FALSE(assertions.IsEqual(0.0f, 1e-30f));
    EXPECT_FALSE(assertions.IsEqual(0.0f, 1e-40f));
    EXPECT_TRUE(assertions.IsEqual(0.0f, 0.0f));

    const std::vector<ErrorEvent> sent = engine.Analytics().Sent<ErrorEvent>();
    // One event comes from 0 against 3, one from the `OnTrue` call and two from the tiny values.
    // Comparisons that hold in the default mode send nothing.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_THAT(sent[0].message, testing::StartsWith("Failed Assertion\nExpected: 0 Received: 3\nStack: "));
    EXPECT_THAT(sent[1].message, testing::StartsWith("Zero\nExpected: Not 0 Received: 0"));
}

TEST(MathExtra, Geometry) {
    std::vector<Vec2> square{{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    EXPECT_EQ(MathExtra::GetCentroid(square), Vec2(2, 2));
    // Reversing the corners flips the winding and with it the sign of the area, which must not
    // move the centroid.
    std::ranges::reverse(square);
    EXPECT_EQ(MathExtra::GetCentroid(square), Vec2(2, 2));
    EXPECT_TRUE(MathExtra::PolyContainsPoint(square, {2, 2}));
    EXPECT_FALSE(MathExtra::PolyContainsPoint(square, {0, 2}));
    // The ray starts at height 10 and sinks by 1 for each unit forward, so it meets the plane at
    // height 2 with z = 8.
    EXPECT_EQ(MathExtra::GetPointInPlane({{0, 10, 0}, {0, -1, 1}}, {AxisUp, 2}), Vec3(0, 2, 8));
    EXPECT_EQ(MathExtra::LineToLineIntersection(Vec3(0), AxisRight, {2, 3, 0}, AxisUp), Vec3(2, 0, 0));
    EXPECT_THAT(MathExtra::EloCalculator(1100, 1000), ElementsAre(8, 12));
}

} // namespace

} // namespace Velkaro::Core
