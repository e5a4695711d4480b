#include "city/simulation/game/game_system.h"

#include "city/progression/innovations/innovations_system.h"
#include "city/progression/navigation/navigation_use_cases.h"
#include "city/progression/quests/local_quests_system.h"
#include "city/progression/vips/vips_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/away/game_away_service.h"
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/builders/buildings_events_emitter.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/improvements/improvements_system.h"
#include "city/simulation/maps/maps_system.h"
#include "city/simulation/paths/pathfinding_service.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/restrictions/build_restrictions_service.h"
#include "city/simulation/selection/select_system.h"
#include "city/simulation/turns/turn_system.h"
#include "city/simulation/video/video_system.h"
#include "city/simulation/villagers/villagers_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/camera/camera_service.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "modules/statistics/statistics.h"
#include "presentation/dialog/dialog_service.h"
#include "presentation/tutorials/tutorials_system.h"
#include "server/save/save_service.h"

namespace Velkaro::Kelm {

using Core::GlobalPoolSystem;
using Prototype::CameraService;
using Prototype::ValueCacheSystem;

void GameSystem::Describe(Type<GameSystem>& type) {
    type.Inject<&GameSystem::zonesSystem>();
    type.Inject<&GameSystem::_saveService>();
    type.Inject<&GameSystem::_localQuestsSystem>();
    type.Inject<&GameSystem::_awayService>();
    type.Inject<&GameSystem::_videoSystem>();
    type.Inject<&GameSystem::_tutorialsSystem>();
    type.Inject<&GameSystem::_dialogService>();
    type.Inject<&GameSystem::_villagersSystem>();
    type.Inject<&GameSystem::_vipsSystem>();
    type.Inject<&GameSystem::_resourcesSystem>();
    type.Inject<&GameSystem::_statisticsSystem>();
    type.Inject<&GameSystem::_globalsSystem>();
}

// The grid is not among these: it starts when its map has loaded.
void GameSystem::Initialize() {
    _saveService->Initialize();
    CameraService::Instance()->Initialize();
    GlobalPoolSystem::Instance()->Initialize();
    _globalsSystem->Initialize();
    MapsSystem::Instance().Initialize();
    _resourcesSystem->Initialize();
    TurnSystem::Instance().Initialize();
    ImprovementsSystem::Instance().Initialize();
    zonesSystem->Initialize();
    BuildingsEventsEmitter::Instance().Initialize();
    FlyingRewardsService::Instance()->Initialize();
    RegionsSystem::Instance().Initialize();
    _localQuestsSystem->Initialize();
    UISystem::Instance()->Initialize();
    SelectSystem::Instance()->Initialize();
    ProsperitySystem::Instance().Initialize();
    PlaceholderSystem::Instance().Initialize();
    ResourcesGenerationSystem::Instance().Initialize();
    PopulationSystem::Instance().Initialize();
    BuildRestrictionsService::Instance().Initialize();
    FeaturesUseCases::Instance().Initialize();
    _statisticsSystem->Initialize();
    InnovationsSystem::Instance().Initialize();
    BuildersSystem::Instance().Initialize();
    ValueCacheSystem::Instance()->Initialize();
    _vipsSystem->Initialize();
    _awayService->Initialize();
    _videoSystem->Initialize();
    _tutorialsSystem->Initialize();
    _dialogService->Initialize();
    PathfindingService::Instance().Initialize();
    _villagersSystem->Initialize();

    _initialized = true;
    _isPaused = true;
}

void GameSystem::Tick(float deltaTime) {
    if (!_initialized || _isPaused)
        return;

    TurnSystem::Instance().Tick(deltaTime);
    zonesSystem->Tick(deltaTime);
    PathfindingService::Instance().Tick(deltaTime);
    UISystem::Instance()->Tick(deltaTime);
    SelectSystem::Instance()->Tick(deltaTime);
    PlaceholderSystem::Instance().Tick(deltaTime);
    PopulationSystem::Instance().Tick(deltaTime);
    RegionsSystem::Instance().Tick(deltaTime);
    InnovationsSystem::Instance().Tick(deltaTime);
    CameraService::Instance()->Tick(deltaTime);
    ValueCacheSystem::Instance()->Tick(deltaTime);
    _villagersSystem->Tick(deltaTime);
    _videoSystem->Tick(deltaTime);
    _dialogService->Tick(deltaTime);
    _vipsSystem->Tick(deltaTime);

    if (!NavigationUseCases::IsNavigating())
        _tutorialsSystem->TryStartAnyTutorial();
}

void GameSystem::Dispose() {
    SingletonBehaviour::Dispose();
    _initialized = false;

    _villagersSystem->Dispose();
    PathfindingService::Instance().Dispose();
    BuildersSystem::Instance().Dispose();
    GlobalPoolSystem::Instance()->Dispose();
    UISystem::Instance()->Dispose();
    _globalsSystem->Dispose();
    _resourcesSystem->Dispose();
    TurnSystem::Instance().Dispose();
    ImprovementsSystem::Instance().Dispose();
    zonesSystem->Dispose();
    BuildingsEventsEmitter::Instance().Dispose();
    FlyingRewardsService::Instance()->Dispose();
    RegionsSystem::Instance().Dispose();
    if (const Ref<GridSystem> grid = GridSystem::Instance())
        grid->Dispose();
    SelectSystem::Instance()->Dispose();
    ProsperitySystem::Instance().Dispose();
    PlaceholderSystem::Instance().Dispose();
    ResourcesGenerationSystem::Instance().Dispose();
    PopulationSystem::Instance().Dispose();
    BuildRestrictionsService::Instance().Dispose();
    FeaturesUseCases::Instance().Dispose();
    MapsSystem::Instance().Dispose();
    _statisticsSystem->Dispose();
    InnovationsSystem::Instance().Dispose();
    CameraService::Instance()->Dispose();
    _localQuestsSystem->Dispose();
    _awayService->Dispose();
    _saveService->Dispose();
    _tutorialsSystem->Dispose();
    _videoSystem->Dispose();
    _dialogService->Dispose();
    _vipsSystem->Dispose();
}

void GameSystem::OnUpdate() {
    Tick(Time::Delta());
}

void GameSystem::OnPause(bool paused) {
    if (paused)
        _saveService->Save();
}

void GameSystem::OnQuit() {
    _saveService->Save();
}

void GameHacks::Describe(Type<GameHacks>& type) {
    type.Operation<&GameHacks::SetTimeScale>("SetTimeScale");
}

void GameHacks::SetTimeScale(int timeScale) {
    Time::SetScale(float(timeScale));
}

void GameHacks::OnUpdate() {
    if (!Input::IsKeyHeld(Key::Shift))
        return;
    constexpr std::array Keys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    if (const auto pressed = std::ranges::find_if(Keys, Input::WasKeyPressed); pressed != Keys.end())
        SetTimeScale(int(pressed - Keys.begin()) + 1);
}

} // namespace Velkaro::Kelm
