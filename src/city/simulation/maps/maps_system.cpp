/*
 * Loads a map and restores what a save says about it. LoadPersistentModel picks a scene, waits
 * until LoadSceneMap has loaded it, bound its PathGrid and had the emitter initialise the grid,
 * and only then hands each system its part of the save. GeneratePersistentModel collects those
 * parts from the same systems.
 */
#include "city/simulation/maps/maps_system.h"

#include "city/simulation/grid/grid_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/navigation/path_grid.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

using Prototype::eStatisticScope;

namespace {

constexpr std::string_view MAP_PREFIX = "Map_";

/// A save may come from the server, so its text never becomes a path, nor a scene of the build that is no map: the boot
/// scene loaded as a map would leave the city without a grid.
std::string SceneToLoad(const std::string& saved) {
    // An empty name, as in a new game, gives the default map without a log entry. A name without
    // the prefix, one that is not listed or one already loaded is logged first.
    if (saved.starts_with(MAP_PREFIX) && Scenes::IsListed(saved) && !Scenes::FindLoaded(saved))
        return saved;
    if (!saved.empty())
        Log::Error("#Maps# The save names the unknown map \"{}\"", saved);
    return std::string(MapsSystem::DEFAULT_SCENE);
}

} // namespace

void MapsPersistentModel::Describe(Type<MapsPersistentModel>& type) {
    type.Field<&MapsPersistentModel::scene>("scene");
    type.Field<&MapsPersistentModel::mapResources>("mapResources");
    type.Field<&MapsPersistentModel::zones>("zones");
    type.Field<&MapsPersistentModel::mapStatistics>("mapStatistics");
    type.Field<&MapsPersistentModel::regions>("regions");
}

void MapsSystem::Describe(Type<MapsSystem>& type) {
    type.Inject<&MapsSystem::_resourcesSystem>();
    type.Inject<&MapsSystem::_statisticsSystem>();
    type.Inject<&MapsSystem::_zonesSystem>();
    type.Inject<&MapsSystem::_regionsSystem>();
    type.Inject<&MapsSystem::_mapsEventsEmitter>();
}

MapsPersistentModel MapsSystem::GeneratePersistentModel() const {
    // Designated initialisers have to follow the order in which the struct declares its members.
    return {.scene = std::string(DEFAULT_SCENE),
            .mapResources = _resourcesSystem->GenerateMapResourcesPersistentModel(),
            .zones = _zonesSystem->GeneratePersistentModel(),
            .mapStatistics = _statisticsSystem->GeneratePersistentModel(eStatisticScope::MAP),
            .regions = _regionsSystem->GeneratePersistentModel()};
}

// The model is taken by value, because the coroutine still needs it after it has been suspended.
Routine MapsSystem::LoadPersistentModel(std::optional<MapsPersistentModel> model) {
    if (!model)
        model.emplace();
    co_await LoadSceneMap(SceneToLoad(model->scene));
    _statisticsSystem->LoadPersistentModel(model->mapStatistics, eStatisticScope::MAP);
    _regionsSystem->LoadPersistentModel(model->regions);
    _zonesSystem->LoadPersistentModel(model->zones);
    _resourcesSystem->LoadPersistentModel(model->mapResources);
}

Routine MapsSystem::LoadSceneMap(std::string scene) {
    const SceneLoading loading = Scenes::LoadAsync(scene, LoadMode::Additive);
    co_await loading;
    Scene* map = Scenes::FindLoaded(scene);
    // Throws before anything is bound or recorded, so _currentScene still names the earlier map.
    if (!map)
        throw Error("The map \"{}\" could not be loaded", scene);
    // The villagers and the rescans belong to the city's scene, and walk on the map's grid.
    if (PathGrid* grid = PathGrid::Of(map->GetContainer()))
        Core::DIContainerFinder::Current().BindInstance(Ref(grid));
    _currentScene = std::move(scene);
    // Comes last, so that whatever the grid's initialisation sets off finds the PathGrid bound and
    // the current scene known.
    _mapsEventsEmitter->OnMapSceneLoaded();
}

void MapsEventsEmitter::Describe(Type<MapsEventsEmitter>& type) {
    type.Inject<&MapsEventsEmitter::_gridSystem>();
}

void MapsEventsEmitter::OnMapSceneLoaded() {
    _gridSystem->Initialize();
}

} // namespace Velkaro::Kelm
