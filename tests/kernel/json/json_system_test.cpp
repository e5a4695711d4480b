/*
 * Checks the JSON layer on a small class pair: dates as unix seconds, the choice of a derived
 * class by type name or by a picking function, and merging one dictionary into another. `Boat`
 * describes its fields by name, and the text uses those names. The declared type matters as much
 * as the text, since it decides which type names are accepted.
 */
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "kernel/json/json_system.h"
#include "kernel/json/unix_date_time_converter.h"
#include "kernel/settings/game_settings.h"

#include <gtest/gtest.h>

namespace Velkaro {
namespace {

struct Boat {
    static void Describe(Type<Boat>& type) {
        type.Field<&Boat::name>("name");
        type.Field<&Boat::launched>("launched");
    }
    // The virtual destructor makes the class polymorphic, which the dynamic casts in the tests
    // need.
    virtual ~Boat() = default;

    std::optional<std::string> name;
    DateTime launched;
};

struct Trawler : Boat {};

std::shared_ptr<Boat> PickBoat(const Json& source) {
    return source.Contains("nets") ? std::make_shared<Trawler>() : std::make_shared<Boat>();
}

TEST(JsonSystem, DatesAreWholeUnixSeconds) {
    const Core::JsonSystem json;
    EXPECT_EQ(json.SerializeObject(DateTime(1970, 1, 1, 0, 0, 10)), "10");
    EXPECT_EQ(json.DeserializeObject<DateTime>("86400"), DateTime(1970, 1, 2));
    EXPECT_THROW(json.DeserializeObject<DateTime>(R"("10")"), ParseError);
    // A date before 1970 would be a negative number and is refused.
    EXPECT_THROW(json.SerializeObject(DateTime(1969, 12, 31)), Error);
}

TEST(JsonSystem, ATypeNameMustFitTheDeclaredType) {
    const Core::JsonSystem json;
    // Both names are registered, so the last line fails because `GameSettings` is no `Boat`, not
    // because the name is unknown.
    TypeRegistry::Global().Add<Trawler, Core::GameSettings>();
    const std::string text = json.SerializeObject<std::shared_ptr<Boat>>(std::make_shared<Trawler>());
    const auto boat = std::static_pointer_cast<Boat>(json.DeserializeObject(TypeOf<Boat>(), text));
    EXPECT_TRUE(dynamic_cast<Trawler*>(boat.get()));
    EXPECT_THROW(json.DeserializeObject(TypeOf<Boat>(), R"({"$type": "GameSettings"})"), ParseError);
}

TEST(JsonSystem, ACreationConverterPicksTheClassFromTheMembers) {
    std::shared_ptr<Boat> boat;
    Reader reader;
    Core::JsonCreationConverter<Boat, &PickBoat>::Read(boat, Json::Parse(R"({"nets": 2, "name": "Tern"})"), reader);
    EXPECT_TRUE(dynamic_cast<Trawler*>(boat.get()));
    EXPECT_EQ(boat->name, "Tern");
}

TEST(JsonSystem, PopulateDictionaryKeepsRecordsAndWhatTheNewOnesLack) {
    using Fleet = std::map<std::string, std::shared_ptr<Boat>>;
    const Core::JsonSystem json;
    Fleet fleet = json.DeserializeObject<Fleet>(R"({"a": {"name": "Tern"}})");
    const auto tern = fleet["a"];
    // The new a carries no name, so the old object stays in the map, keeps Tern and takes over
    // launched = 5; b is added.
    json.PopulateDictionary(fleet, json.DeserializeObject<Fleet>(R"({"a": {"launched": 5}, "b": {}})"));
    EXPECT_EQ(fleet["a"], tern);
    EXPECT_EQ(json.SerializeObject(fleet), R"({"a":{"name":"Tern","launched":5},"b":{"name":null,"launched":0}})");
}

} // namespace
} // namespace Velkaro
