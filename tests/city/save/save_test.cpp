/*
 * Saves cities at awkward moments, starts them again and checks that the player gets the same city
 * back. Portrait describes a city as text read from the live systems, so comparing two strings
 * compares what was loaded and not what was written. Other tests damage the local file, remove it
 * or change its version to see when the server's copy, the defaults or a reset take over. The
 * splash is the point where a test can still change files, before RunToFirstMenu lets the load go
 * on.
 */
#include "city/screens/kit/ui_system.h"
#include "city/screens/popups/generic_menu.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/save/save_services.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/codec.h"
#include "engine/storage/files.h"
#include "kernel/utils/preferences_x.h"
#include "modules/buttons/basic_button.h"
#include "modules/globals/globals.h"
#include "tests/city/support/city_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityEngine;

constexpr Vec2Int Market{3, 2}, Farm{3, 3}, Site{1, 1};

/// The market gains from the farm beside it, so that a load has bonuses to get right.
constexpr const char* WithBonus = R"({"zoneBonuses": {"NEAR_FARM": {"id": "NEAR_FARM", "zone": "MARKET",
    "bonusScopeType": "ADJACENT", "bonusElementType": "ZONE", "bonusElementSubtype": "FARM",
    "attributeToModify": "MONEY_GENERATION", "attributeModifierType": "BASE_MULTIPLIER", "modifierValues": [1.5, 1.5]}}})";

std::filesystem::path SaveFile(CityEngine& city) {
    return city.DataFolder() / "Save/LocalSave.json";
}

/// All that a player could tell two cities apart by. It is read from the systems, not from a save.
std::string Portrait(CityEngine& city) {
    // The loops run in a fixed order, so two equal cities give the same text and a failure shows
    // the line that differs.
    std::string text;
    for (const eResource resource : EnumValues<eResource>())
        if (resource != eResource::NONE)
            text += fmt::format("{} {} of {} +{}\n", EnumName(resource), city.Amount(resource),
                                city.Resource(resource).MaxAmount(),
                                ResourcesGenerationSystem::Instance()->GetTotalDelta(resource));
    // The grid has to take in all the zones that the tests build; the farthest one stands at {7,
    // 2}.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y)
            if (const KelmZoneController* zone = city.ZoneAt({x, y})) {
                const KelmZoneModel& model = zone->KelmModel();
                // The building time is cut to two decimals, so a tiny rounding difference from
                // saving does not count as another city.
                text +=
                    fmt::format("({}, {}) {} level {} building {} for {:.2f} prosperity {}\n", x, y, model.UniqueId(),
                                model.Level(), model.IsBuilding(), model.BuildingTime(), model.ProsperityToClaim());
            }
    return text + fmt::format("region {}", RegionsSystem::Instance()->GetLastRegionUnlocked());
}

/// Starts again on this save, as a newer one than any on the server.
void RelaunchOn(CityEngine& city, Json save) {
    // The order matters. The old city has to be gone before its file is replaced, and the stamp is
    // taken from the clock afterwards, ten seconds on, so that it is later than earlier saves. The
    // save is passed by value, which leaves the caller's copy unstamped.
    city.KillToSplash(10);
    save["timestamp"] = int(city.GetClock().UtcSeconds());
    Files::Replace(SaveFile(city), save.Dump());
}

/// Keeps the time of the relaunch itself from counting as time away.
Testing::CitySetup NoTimeAway(std::string gameData = "{}") {
    return {.gameData = std::move(gameData), .files = {{"city/settings/AwaySettings.yaml", "baseTimeAwayLimit: 0"}}};
}

// Levels within a rank are gained at once, while the step to the next rank takes time. The loop
// therefore ends with the zone in the middle of that build.
void RankUp(CityEngine& city, KelmZoneController& zone) {
    while (!zone.Model().IsBuilding())
        city.Resolve<KelmZonesUseCases>().LevelUp(zone.UniqueId());
}

// A state in which the city is saved. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores; reach is a plain function pointer, so its
// lambda can capture nothing.
struct Moment {
    const char* name;
    void (*reach)(CityEngine&);
};

class AnyMoment : public testing::TestWithParam<Moment> {};

TEST_P(AnyMoment, LoadsAsTheSameCityAndGetsEveryBuilderBack) {
    CityEngine city(NoTimeAway(WithBonus));
    city.Build("MARKET", Market);
    city.Build("FARM", Farm);
    // The market's 10 times the farm's 1.5. If the bonus were missing from the start, the
    // comparison after loading would prove nothing about it.
    ASSERT_EQ(ResourcesGenerationSystem::Instance()->GetTotalDelta(eResource::MONEY), 15);
    GetParam().reach(city);
    const std::string before = Portrait(city);

    city.RelaunchToSplash();
    city.RunToFirstMenu();
    EXPECT_EQ(Portrait(city), before);

    city.RunToGame();
    // A tick this long ends whatever was under way. Builders held by a build or a region must then
    // be free again, up to the maximum, which an extra builder also raises.
    GameSystem::Instance()->Tick(100);
    EXPECT_EQ(city.Amount(eResource::BUILDER), city.Resource(eResource::BUILDER).MaxAmount());
    for (const KelmZoneController* zone : city.Resolve<IKelmZonesSystem>().KelmZones())
        EXPECT_TRUE(zone->Model().IsBuilt() && !zone->Model().IsBuilding()) << zone->UniqueId();
}

const Moment Moments[] = {
    {"InTheFrameOfAPlacement", [](CityEngine& city) { city.Place("MARKET", Site); }},
    {"MidBuildWithAnExtraBuilder",
     [](CityEngine& city) {
         // The extra builder is added before the placement, so the save holds a raised maximum and
         // a builder at work together.
         BuildersSystem::Instance()->AddAdditionalBuilder();
         city.Place("HOUSING", Site);
         city.Run(4);
     }},
    {"WhileANeighbourRanksUp",
     [](CityEngine& city) {
         // It is the farm that ranks up, the source of the market's bonus, so the income after
         // loading depends on how a neighbour under construction is restored.
         RankUp(city, *city.ZoneAt(Farm));
         city.Run(1);
     }},
    {"MidUnlock",
     [](CityEngine& city) {
         RegionsUseCases::Instance()->UnlockRegion(2);
         city.Run(2);
     }},
    {"WithProsperityWaitingInANewRegion",
     [](CityEngine& city) {
         RegionsUseCases::Instance()->UnlockRegion(2);
         // Long enough for the region to open, unlike the 2 seconds of the moment above; the zone
         // that follows stands on its land.
         city.Run(4.5);
         city.Build("HOUSING", {7, 2});
         city.PassTurns(3);
     }},
};

INSTANTIATE_TEST_SUITE_P(CitySave, AnyMoment, testing::ValuesIn(Moments),
                         [](const auto& moment) { return moment.param.name; });

TEST(CitySave, APauseInAnyFrameOfTheStartNeverWritesAHalfLoadedCity) {
    CityEngine city(NoTimeAway());
    city.Build("MARKET", Market);
    city.Place("FARM", Farm);
    // The farm is still being built, so the records to compare include work in progress.
    const Json good = ToJson(*city.Snapshot());

    city.RelaunchToSplash(5);
    int saves = 0;
    // The pause and resume run at each check of the condition, from the splash onwards. Until a
    // save has been written the pointer is null and the wait goes on; each save after that is
    // compared.
    city.RunUntil([&] {
        city.GetRuntime().SetPaused(true);
        city.GetRuntime().SetPaused(false);
        const auto written =
            GameSystem::Instance() ? city.Resolve<Core::ISaveService>().LastModelSerialized() : nullptr;
        if (!written)
            return false;
        const Json save = ToJson(dynamic_cast<const KelmSavePersistentModel&>(*written));
        // Just the zones and the map's resources are compared, the parts that a half loaded city
        // would lack.
        EXPECT_EQ(save["maps"]["zones"].Dump(), good["maps"]["zones"].Dump());
        EXPECT_EQ(save["maps"]["mapResources"].Dump(), good["maps"]["mapResources"].Dump());
        return ++saves == 3;
    });
    EXPECT_EQ(saves, 3);
}

TEST(CitySave, AfterALoadThatThrewNothingIsSavedUntilTheNextStart) {
    CityEngine city(NoTimeAway());
    city.Build("MARKET", Market);
    const std::string before = Portrait(city);

    // The map names a component that does not exist, which makes the load throw.
    city.setup.map = "- {name: Broken, NoSuchComponent: {}}";
    city.RelaunchToSplash(5);
    // Read at the splash, after the good city has been saved on quitting and before the load
    // fails.
    const std::string bytes = Files::Read(SaveFile(city));
    city.RunToFirstMenu();
    EXPECT_TRUE(city.log.Contains("#Load# Error while loading persistent data: "));
    city.log.Clear();

    city.setup.map.clear();
    city.RelaunchToSplash(5);
    // The failed city has been quit by now. Equal bytes show that it wrote nothing over the good
    // save, neither while running nor on its way out.
    EXPECT_EQ(Files::Read(SaveFile(city)), bytes);
    city.RunToFirstMenu();
    EXPECT_EQ(Portrait(city), before);
}

TEST(CitySave, ANewDeviceGetsTheCityFromTheServer) {
    CityEngine city(NoTimeAway());
    city.Build("MARKET", Market);
    city.Resolve<Core::ISaveService>().ForceSaveInRemote();
    // Taken in the same frame as the forced save, so it describes the city that the server
    // receives. The second after it gives the upload time to finish.
    const std::string before = Portrait(city);
    city.Run(1);

    city.KillToSplash(5);
    // Removed after the app is gone, so that nothing writes the file again and the server's copy
    // is the one left to load.
    std::filesystem::remove(SaveFile(city));
    city.RunToFirstMenu();
    EXPECT_EQ(Portrait(city), before);
}

// The server gets a whole city first. The damaged local save is stamped as newer, so age alone
// would prefer it; the missing maps have to rule it out.
TEST(CitySave, ASaveWithoutItsMapsIsDamagedAndNeverReachesTheServer) {
    CityEngine city(NoTimeAway());
    city.Build("MARKET", Market);
    city.Resolve<Core::ISaveService>().ForceSaveInRemote();
    const std::string before = Portrait(city);
    city.Run(1);

    Json save = ToJson(*city.Snapshot());
    save["maps"] = nullptr;
    RelaunchOn(city, save);
    city.RunToFirstMenu();
    EXPECT_EQ(Portrait(city), before);
    EXPECT_TRUE(city.log.Contains("lacks a part of every save"));

    // The recovered city is now sent to the server itself. Loading it once more without a local
    // file shows that the server still holds a whole city.
    city.Resolve<Core::ISaveService>().ForceSaveInRemote();
    city.Run(1);
    city.KillToSplash(5);
    std::filesystem::remove(SaveFile(city));
    city.RunToFirstMenu();
    EXPECT_EQ(Portrait(city), before);
}

TEST(CitySave, ASceneThatIsNoListedMapAndRecordsThatAreNullLoadTheDefaults) {
    CityEngine city;
    city.Build("MARKET", Market);
    // The names include one that begins with a listed map, so a scene has to match as a whole and
    // not by its start.
    for (const char* scene : {"scenes/Kit", "City", "Boot", "Map_01/../Boot"}) {
        // The snapshot comes from the city loaded in the pass before, so the market has to survive
        // each fallback to reach the next one.
        Json save = ToJson(*city.Snapshot());
        save["maps"]["scene"] = scene;
        save["maps"]["regions"] = save["builders"] = save["tutorials"] = save["localQuests"] = nullptr;
        RelaunchOn(city, save);
        city.RunToGame();

        EXPECT_TRUE(city.log.Contains(fmt::format("unknown map \"{}\"", scene)));
        EXPECT_EQ(MapsSystem::Instance()->CurrentScene(), "Map_01");
        EXPECT_TRUE(city.ZoneAt(Market));
    }
}

// Answers any key with the same version, so one field decides what the loader is told.
class FixedResetVersion : public Prototype::GlobalsSystem {
public:
    std::string GetString(std::string_view) const override { return version; }

    std::string version;
};

TEST(ProgressReset, OnlyAnOlderVersionIsReset) {
    CityEngine city;
    // The child container overrides the globals for the loader alone; what is not bound here comes
    // from the city's scene.
    Container container(&GameSystem::Instance()->Owner().GetScene().GetContainer());
    container.Bind<FixedResetVersion>().As<Prototype::IGlobalsSystem>();
    const auto loader = container.Create<KelmPersistentModelLoadService>();

    // Versions are compared part by part as numbers, so 1.10 is later than 1.9, and just as far as
    // both have parts: 1 against 1.5 is no reset. A save without a version, or no required
    // version, is never reset, while a part that is no number does not prevent one.
    const std::tuple<std::optional<std::string>, const char*, bool> cases[] = {
        {"1.2.0", "1.3", true},   {"1.2.0", "1.1.9", false}, {"1.10.0", "1.9.5", false},  {"1.3.0", "1.3", false},
        {"2.0.1", "2", false},    {"1.2.9", "1.3", true},    {"1", "1.5", false},         {"1.3", "1.3.1", false},
        {"1.x.2", "1.5.3", true}, {"0.1.0", "", false},      {"1.beta.2", "1.5.3", true}, {std::nullopt, "9", false}};
    for (const auto& [saved, required, resets] : cases) {
        // The loader was created before the loop. The change reaches it because the container
        // hands out the same instance and the version is read at each check.
        container.Resolve<FixedResetVersion>().version = required;
        EXPECT_EQ(loader->ShouldReset(saved), resets) << saved.value_or("none") << " against " << required;
    }
}

TEST(ProgressReset, StartsANewCityAndGivesTheGiftOnce) {
    CityEngine city({.gameData = R"({"globals": {"reset-user-progress-version":
                                        {"id": "reset-user-progress-version", "value": "0.0.2"}}})"});
    city.Build("MARKET", Market);
    Json save = ToJson(*city.Snapshot());
    // Older than the 0.0.2 that the data requires, so this start is a reset.
    save["gameVersion"] = "0.0.1";
    RelaunchOn(city, save);
    city.RunToFirstMenu();

    GenericMenu& notice = *UISystem::Instance()->genericMenu;
    ASSERT_TRUE(notice.IsVisible());
    notice.Owner().GetComponentInChildren<Prototype::BasicButton>()->onClick.Emit();
    ASSERT_TRUE(city.RunUntil([&] { return city.IsRunning() && city.Amount(eResource::GEMS) == 75; }));
    // The flag marks a gift that is still owed, so it has to be cleared once the gems have
    // arrived.
    EXPECT_FALSE(Core::PreferencesX::GetBool(USER_PROGRESS_RESET));
    EXPECT_FALSE(city.ZoneAt(Market));
    EXPECT_EQ(city.Amount(eResource::MONEY), 1000);

    city.Build("FARM", Farm);
    // The new city is saved under the current version. The farm's survival shows that the next
    // start does not reset again, and the unchanged gems that the gift is not repeated.
    city.Relaunch(5);
    EXPECT_TRUE(city.ZoneAt(Farm));
    EXPECT_EQ(city.Amount(eResource::GEMS), 75);
}

// The notice is never answered here. The debt has to outlive the quit by itself, since the second
// start has no reset that could bring it back.
TEST(ProgressReset, AGiftLeftOpenAtQuitIsPaidAtTheNextStart) {
    CityEngine city({.gameData = R"({"globals": {"reset-user-progress-version":
                                        {"id": "reset-user-progress-version", "value": "0.0.2"}}})"});
    Json save = ToJson(*city.Snapshot());
    save["gameVersion"] = "0.0.1";
    RelaunchOn(city, save);
    city.RunToFirstMenu();
    ASSERT_TRUE(UISystem::Instance()->genericMenu->IsVisible());

    // The quit saves the new city, so the next start is no reset and shows no notice.
    city.RelaunchToSplash(3600);
    city.RunToGame();
    ASSERT_TRUE(city.RunUntil([&] { return city.Amount(eResource::GEMS) == 75; }));

    city.Relaunch(3600);
    // Gives a second payment time to show, as the gift arrives some time after the start.
    city.Step(120);
    EXPECT_EQ(city.Amount(eResource::GEMS), 75);
}

} // namespace
} // namespace Velkaro::Kelm
