/*
 * Covers the path from JSON or YAML text to a tree and from there into described classes, and back
 * again. Each class lists its fields in Describe, and those descriptions decide how a value is
 * read, merged, left out or written. Much of the checking is about bad input: an error should name
 * the file, line and member but not reveal the content. The ordered map is tested here too,
 * because the written text depends on its order.
 */
#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Spring follows High and so has the value 6, which the populate test checks.
VELKARO_ENUM(Tide, Low, High = 5, Spring);

struct Boat {
    static void Describe(Type<Boat>& type) {
        type.Field<&Boat::name>("name");
        type.Field<&Boat::crew>("crew");
    }
    // Makes the class polymorphic, so that a pointer to Boat can hold a Ferry and delete it
    // correctly.
    virtual ~Boat() = default;

    std::string name;
    int crew = 0;
};

struct Ferry : Boat {
    static void Describe(Type<Ferry>& type) {
        type.Base<Boat>();
        type.Field<&Ferry::fare>("fare");
        // This is the text that stands under "$type" and picks the class when a Boat is read.
        type.WireName("Port.Ferry, Boats");
    }

    float fare = 0;
};

struct Port {
    static void Describe(Type<Port>& type) {
        type.Field<&Port::tide>("tide");
        type.Field<&Port::depths>("depths");
        type.Field<&Port::motto>("motto").OmitNull();
        type.Field<&Port::dues>("dues");
        // Entries already in the map are updated in place, while the map below, of the same type,
        // is rebuilt from the text.
        type.Field<&Port::moored>("moored").MergeEntries();
        type.Field<&Port::expected>("expected");
        type.Field<&Port::reads>("reads").OutputOnly();
        type.AfterRead<&Port::CountRead>();
    }
    // Runs once after each read, so the counter shows how often the object was populated.
    void CountRead() { ++reads; }

    Tide tide = Tide::Low;
    std::vector<int> depths;
    std::optional<std::string> motto;
    Observable<int> dues;
    OrderedMap<std::string, std::shared_ptr<Boat>> moored, expected;
    int reads = 0;
};

TEST(Json, WritesBackWhatItRead) {
    // The big number is 2 to the power of 53 plus 1, which a double can't hold, so whole numbers
    // must not pass through one.
    const std::string text = R"({"z":1,"a":[true,null,-2.5,"é\n"],"big":9007199254740993,"e":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The float 0.1 is written in its own shortest form, not with the extra digits it would show
    // as a double. A whole float keeps its point, and NaN, which JSON lacks, becomes a text.
    EXPECT_EQ(Json::MakeArray({0.1f, 0.1, 3.0f, std::nan("")}).Dump(), R"([0.1,0.1,3.0,"NaN"])");
}

TEST(Json, BadTextIsAnErrorWithItsLineAndWithoutItsContent) {
    // The last text nests 100,000 arrays, which has to end in an error and not in a stack
    // overflow.
    for (const std::string& text : {std::string(), std::string("{\"a\": [1,"), std::string("{} x"),
                                    std::string("{}\0x", 4), std::string(100'000, '[')})
        EXPECT_THROW(Json::Parse(text), ParseError);
    EXPECT_THAT([] { Json::Parse("{\n\n\"session\": \"secret", "reply"); },
                ThrowsMessage<ParseError>(testing::AllOf(HasSubstr("reply:3:"), testing::Not(HasSubstr("secret")))));
    // An open list, a repeated key, an alias without an anchor, and a list used as a key.
    for (const char* text : {"a: [1,", "a: 1\na: 2", "a: *none", "[x]: 1"})
        EXPECT_THROW(Json::ParseYaml(text), ParseError) << text;
}

TEST(Json, YamlScalarsSuitBothTextsAndNumbers) {
    // A plain scalar keeps its spelling, so 1.50 doesn't lose its zero and 007 still reads as 7.
    // Quotes make a value a text.
    const Json tree = Json::ParseYaml("a: 1.50\nb: &seven 007\nc: 'true'\nd: *seven\ne:");
    EXPECT_EQ(tree["a"].AsText(), "1.50");
    EXPECT_EQ(tree["a"].AsFloat(), 1.5f);
    EXPECT_EQ(tree["d"].AsInt(), 7);
    EXPECT_TRUE(tree["c"].IsText());
    EXPECT_TRUE(tree["e"].IsNull());
}

TEST(Populate, ChangesOnlyWhatTheTextCarries) {
    Port port;
    Populate(port, Json::Parse(R"({"tide": "Spring", "depths": [1, 2], "motto": "", "unknown": 1, "reads": 9,
        "moored": {"a": {"name": "Ada", "crew": 3}, "b": {}}, "expected": {"a": {"name": "Ada", "crew": 3}}})"));
    // Keeps the object itself, to see later whether the second read changed it or put another in
    // its place.
    const std::shared_ptr<Boat> ada = port.moored.at("a");
    EXPECT_EQ(port.motto, "");
    int heard = 0;
    port.dues.Changed().Add({Unowned, [&](int dues) { heard = dues; }});

    // Field names match whatever their case, and the text "12" is taken as a number. The list is
    // replaced, not extended, and a null name leaves "Ada" alone.
    Populate(port, Json::Parse(R"({"DEPTHS": [3], "motto": null, "dues": "12",
        "moored": {"a": {"name": null, "crew": 4}}, "expected": {"a": {"crew": 4}}})"));
    EXPECT_EQ(static_cast<int>(port.tide), 6);
    EXPECT_THAT(port.depths, ElementsAre(3));
    EXPECT_EQ(port.motto, std::nullopt);
    EXPECT_EQ(heard, 12);
    // Two reads make 2; the 9 in the first text was ignored because the field is output only.
    EXPECT_EQ(port.reads, 2);
    EXPECT_EQ(port.moored.size(), 2u);
    EXPECT_EQ(port.moored.begin()->second, ada);
    EXPECT_EQ(ToJson(*ada).Dump(), R"({"name":"Ada","crew":4})");
    // This entry was made afresh from the second text, which has no name, so "Ada" is gone.
    EXPECT_EQ(port.expected.at("a")->name, "");
}

TEST(Populate, TypeNamesResolveOnlyAmongRegisteredClassesThatFit) {
    TypeRegistry::Global().Add<Ferry, Port>();
    const std::string text = R"({"$type":"Port.Ferry, Boats","fare":2.5,"name":"Ada","crew":0})";
    // The class's own fare comes before the fields of its base, although Describe names the base
    // first.
    EXPECT_EQ(ToJson(FromJson<std::shared_ptr<Boat>>(Json::Parse(text))).Dump(), text);
    // Port is registered but is no Boat, and Kraken isn't registered at all.
    for (const char* name : {"Port", "Kraken"})
        EXPECT_THROW(FromJson<std::shared_ptr<Boat>>(Json::MakeObject({{"$type", name}})), ParseError);
}

TEST(Populate, AMistypedValueNamesItsFileLineAndMember) {
    // A list, a fraction, a null, a number too big for an int, and a text that merely starts with
    // a number.
    for (const char* crew : {"[]", "1.5", "null", "3000000000", "\"3 men\""})
        EXPECT_THAT([&] { FromJson<Boat>(Json::Parse(fmt::format("{{\n\"crew\": {}}}", crew)), "boat.json"); },
                    ThrowsMessage<ParseError>(HasSubstr("boat.json:2: crew: ")));
}

TEST(Populate, ANestedErrorNamesTheInnermostLineOnce) {
    TypeRegistry::Global().Add<Ferry, Port>();
    const auto message = [](const std::string& text) {
        try {
            FromJson<Port>(Json::Parse(text), "port.json");
        } catch (const ParseError& error) {
            return std::string(error.what());
        }
        // Returned when nothing was thrown, so a missing error shows up as a readable mismatch.
        return std::string("no error");
    };
    // The bad value is three levels down. Outer levels pass the error on without adding a file,
    // line or member of their own.
    EXPECT_EQ(message("{\"moored\": {\n\"a\": {\n\"crew\": \"many\"}}}"),
              "port.json:3: crew: expected a whole number, found a text");
    EXPECT_EQ(message("{\"moored\": {\n\"a\": {\"$type\": \"Kraken\"}}}"),
              "port.json:2: moored: \"Kraken\" is no known kind of Boat");
}

TEST(OrderedMap, KeepsTheOrderOfInsertionAlsoWhenAKeyIsReplaced) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"z", "a", "m"})
        map[key] = 1;
    map["a"] = 2;
    map.erase("z");
    // An erased key has lost its place and goes to the end, whereas "a" kept its place when its
    // value was replaced.
    map["z"] = 3;
    std::vector<std::pair<std::string, int>> entries(map.begin(), map.end());
    EXPECT_THAT(entries, ElementsAre(std::pair("a", 2), std::pair("m", 1), std::pair("z", 3)));

    Json object = Json::Parse(R"({"z":1,"a":2})");
    object["z"] = 5;
    EXPECT_EQ(object.Dump(), R"({"z":5,"a":2})");
}

} // namespace
} // namespace Velkaro
