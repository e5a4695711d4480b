#pragma once

#include "city/simulation/regions/regions_system.h"
#include "city/simulation/zones/zone_persistent_model.h"
#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "modules/fwd.h"
#include "modules/statistics/statistics.h"

namespace Velkaro::Kelm {

/// What lives on a map.
struct MapsPersistentModel {
    static void Describe(Type<MapsPersistentModel>& type);

    std::string scene;
    std::optional<Prototype::ResourcesSystemPersistentModel> mapResources{std::in_place};
    std::optional<ZoneSystemPersistentModel> zones{std::in_place};
    std::optional<Prototype::StatisticsPersistentModel> mapStatistics{std::in_place};
    std::optional<RegionsPersistentModel> regions{std::in_place};
};

class GridSystem;

class MapsEventsEmitter;
class RegionsSystem;

/// Loads the map's scene on top of the city's, and saves and restores what stands on it.
class MapsSystem : public Core::Singleton<MapsSystem> {
public:
    static void Describe(Type<MapsSystem>& type);

    static constexpr std::string_view DEFAULT_SCENE = "Map_01";

    /// The default one until a map has loaded.
    std::string_view CurrentScene() const { return _currentScene.empty() ? DEFAULT_SCENE : _currentScene; }
    std::string_view GetCurrentSceneName() const { return DEFAULT_SCENE; }

    MapsPersistentModel GeneratePersistentModel() const;
    /// A scene that the project does not list is logged, and the default one takes its place.
    Routine LoadPersistentModel(std::optional<MapsPersistentModel> model);
    /// Ends with the grid initialised.
    Routine LoadSceneMap(std::string scene);

private:
    void InitializeInternal() override { _currentScene.clear(); }
    void DisposeInternal() override { _currentScene.clear(); }

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::IStatisticsSystem> _statisticsSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    std::string _currentScene;
    Injected<RegionsSystem> _regionsSystem;
    Injected<MapsEventsEmitter> _mapsEventsEmitter;
};

class MapsEventsEmitter : public Core::Singleton<MapsEventsEmitter> {
public:
    static void Describe(Type<MapsEventsEmitter>& type);

    void OnMapSceneLoaded();

private:
    Injected<GridSystem> _gridSystem;
};

} // namespace Velkaro::Kelm
