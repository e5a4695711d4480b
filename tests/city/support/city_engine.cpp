/*
 * Starts the real game against a local server and gives tests a handle on the running city. The
 * constructor registers the types, Launch mounts the test content and starts the project, and
 * RunToGame steps frames until the city runs. The relaunch methods quit, move the clock and go
 * through Launch again, so a changed `setup` takes effect there. Methods that look up services go
 * through CityContainer and need a GameSystem to exist.
 */
#include "tests/city/support/city_engine.h"

#include "city/screens/kit/ui_system.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/save/save_model.h"
#include "city/simulation/turns/turn_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "city/types.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/text/strings.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/types.h"
#include "model/types.h"
#include "modules/menus/menu.h"
#include "modules/resources/resources_system.h"
#include "modules/types.h"
#include "platform/types.h"
#include "presentation/boot/splash_screen.h"
#include "presentation/types.h"
#include "rules/types.h"
#include "server/types.h"
#include "services/types.h"
#include "systems/types.h"

#include <fstream>
#include <sstream>

namespace Velkaro::Testing {

using namespace Kelm;

namespace {

// Limits one wait in RunToFirstMenu; a start with several menus may take longer.
constexpr double StartUpSeconds = 30;

/// Binds the test's own services, behind the framework's.
class TestBindings : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<RecordingAnalytics>().As<Core::IAnalyticsProvider>();
        container.Bind<RecordingSounds>().As<Core::ISoundService>();
        if (setup->bind)
            setup->bind(container);
    }

    // Static because the project file names this installer by type, which leaves no way to hand it
    // arguments. Launch points it at the current city's `setup`.
    static inline const CitySetup* setup = nullptr;
};

std::string ReadBeside(const char* name) {
    const std::filesystem::path file =
        std::filesystem::canonical(DefaultContentRoot()) / "../tests/city/support" / name;
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file throws just
    // as a missing one does.
    if (!(text << std::ifstream(file).rdbuf()))
        throw Error("Cannot read {}", file.string());
    return text.str();
}

// Objects merge key by key and arrays are replaced whole: {"a": [1], "b": 2} under {"a": [3]}
// becomes {"a": [3], "b": 2}.
void Overlay(Json& base, const Json& changes) {
    for (const auto& [key, value] : changes.Members()) {
        if (value.IsNull())
            base.Remove(key);
        else if (value.IsObject() && base[key].IsObject())
            Overlay(base[key], value);
        else
            base[key] = value;
    }
}

Ref<Prototype::Menu> OpenMenu() {
    const Ref<UISystem> ui = UISystem::Instance();
    const Ref<Prototype::Menu> menu = ui ? ui->TopMostMenu() : nullptr;
    // A menu in transition counts as none, so RunToGame does not close the same menu twice.
    return menu && menu->IsVisible() && !menu->IsTransitioning() ? menu : nullptr;
}

} // namespace

CityEngine::CityEngine(CitySetup citySetup)
    : TestEngine({Platform::RegisterPlatformTypes, Core::RegisterKernelTypes, Core::RegisterRulesTypes,
                  Core::RegisterModelTypes, Core::RegisterServerTypes, Core::RegisterSystemsTypes,
                  Core::RegisterPresentationTypes, Core::RegisterServicesTypes, Prototype::RegisterModulesTypes,
                  RegisterCityTypes, [](TypeRegistry& types) { types.Add<TestBindings>(); }},
                 {.contentFolders = {"city", "shared"}}),
      setup(std::move(citySetup)) {
    Launch();
    RunToGame();
}

void CityEngine::Launch() {
    Json gameData = Json::Parse(ReadBeside("small_city.json"));
    Overlay(gameData, Json::Parse(setup.gameData));
    const auto settings = Assets::Load<Core::CoreServerSettings>(Core::CoreServerSettings::AssetPath);
    // The store folder outlives the server object, so a relaunched server finds the earlier save.
    // Sharing the runtime's clock keeps both sides at the same time when a test advances it.
    _server.emplace(
        DevServer::GameContent{.gameData = std::move(gameData)}, *settings,
        DevServer::ServerOptions{.storeFolder = DataFolder() / "server", .clock = GetRuntime().Options().clock});
    settings->UseServer(_server->Url());

    Assets::Mount("city/project.yaml", Assets::ReadFile("city/project.yaml") + "  - {name: Test, TestBindings: {}}\n");
    Assets::Mount("city/scenes/Map_01.yaml", setup.map.empty() ? ReadBeside("small_map.yaml") : setup.map);
    Assets::Mount("city/tutorials/tutorials.yaml", "name: Lessons");
    for (const auto& [file, bytes] : setup.files)
        Assets::Mount(file, bytes);
    // Has to be set before Start, since the installer reads it while the game comes up.
    TestBindings::setup = &setup;
    GetRuntime().Start("city/project");
}

void CityEngine::Relaunch(double secondsAway) {
    RelaunchToSplash(secondsAway);
    RunToGame();
}

void CityEngine::RelaunchToSplash(double secondsAway) {
    // The game quits while its server is still up, so the save can reach it. The clock moves while
    // neither runs, and the next launch finds the time gone by in one step.
    TestEngine::Relaunch();
    _server.reset();
    GetClock().Advance(secondsAway);
    Launch();
}

void CityEngine::KillToSplash(double secondsAway) {
    // Without a GameSystem there is no city container to resolve the save service from.
    if (GameSystem::Instance())
        Resolve<Core::ISaveService>().DisableSave();
    RelaunchToSplash(secondsAway);
}

bool CityEngine::IsRunning() {
    const Ref<GameSystem> game = GameSystem::Instance();
    return game && game->Initialized() && !game->IsPaused();
}

void CityEngine::RunToFirstMenu() {
    const auto arrived = [this] { return !Scenes::FindComponent<Core::SplashScreen>() && (IsRunning() || OpenMenu()); };
    if (!RunUntil(arrived, StartUpSeconds))
        throw Error("The city did not start:\n{}\n{}", Strings::Join(log.Lines(LogLevel::Exception), "\n"),
                    Strings::Join(log.Lines(LogLevel::Error), "\n"));
}

void CityEngine::RunToGame() {
    for (RunToFirstMenu(); !IsRunning(); RunToFirstMenu()) {
        // RunToFirstMenu returned with the city not running, so a menu is open here and the
        // pointer is not null.
        OpenMenu()->OnCloseButtonClicked();
        Step();
    }
    // The town hall places itself in the first frame that the city runs.
    Step(2);
}

Container& CityEngine::CityContainer() {
    return GameSystem::Instance()->Owner().GetScene().GetContainer();
}

Prototype::IResourceController& CityEngine::Resource(eResource resource) {
    return *Resolve<Prototype::IResourcesSystem>().Find(resource);
}

double CityEngine::Amount(eResource resource) {
    return Resource(resource).Amount();
}

KelmZoneController* CityEngine::ZoneAt(Vec2Int cell) {
    return Resolve<KelmZonesUseCases>().GetBuildingInCell(cell);
}

KelmZoneController& CityEngine::Place(const std::string& templateId, Vec2Int cell) {
    const KelmZoneController* before = ZoneAt(cell);
    Resolve<KelmZonesUseCases>().AddZoneToCell(cell, templateId);
    // An occupied cell keeps its old zone when the rules refuse, so the test is for a change, not
    // for null.
    if (ZoneAt(cell) == before)
        throw Error("{} cannot be placed on ({}, {})", templateId, cell.x, cell.y);
    return *ZoneAt(cell);
}

KelmZoneController& CityEngine::Build(const std::string& templateId, Vec2Int cell) {
    KelmZoneController& zone = Place(templateId, cell);
    // The second on top carries the tick past the end of the build.
    zone.Tick(zone.Model().RemainingBuildingTime() + 1);
    return zone;
}

void CityEngine::PassTurns(int turns) {
    TurnSystem& clock = *TurnSystem::Instance();
    for (int i = 0; i < turns; ++i)
        clock.Tick(clock.TotalTurnDuration());
}

std::shared_ptr<KelmSavePersistentModel> CityEngine::Snapshot() {
    return Resolve<Core::IPersistentModelGeneratorService<KelmSavePersistentModel>>().GeneratePersistentModel();
}

} // namespace Velkaro::Testing
