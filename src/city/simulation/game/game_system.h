#pragma once

#include "kernel/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "kernel/singletons/system_orders.h"
#include "modules/fwd.h"
#include "presentation/fwd.h"
#include "server/fwd.h"

namespace Velkaro::Kelm {

class BuildRestrictionsService;
class BuildersSystem;
class BuildingsEventsEmitter;
class FeaturesUseCases;
class FlyingRewardsService;
class GridSystem;
class IGameAwayService;
class IKelmZonesSystem;
class ILocalQuestsSystem;
class IVideoSystem;
class IVillagersSystem;
class IVipsSystem;
class ImprovementsSystem;
class InnovationsSystem;
class MapsSystem;
class NavigationUseCases;
class PathfindingService;
class PlaceholderSystem;
class PopulationSystem;
class ProsperitySystem;
class RegionsSystem;
class ResourcesGenerationSystem;
class SelectSystem;
class TurnSystem;
class UISystem;

/// The root of the city. It initialises, ticks and disposes every system, each in a fixed order that the systems rely
/// on, and saves when the app is paused or quits.
class GameSystem : public Core::SingletonBehaviour<GameSystem> {
public:
    static void Describe(Type<GameSystem>& type);

    /// The systems that the root drives, in the order of each call.
    static const Core::SystemOrders<GameSystem> Orders;

    /// Leaves the city paused. The save is loaded after this.
    void Initialize() override;
    /// Does nothing before `Initialize` or while paused.
    void Tick(float deltaTime) override;
    void Dispose() override;

    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    bool Initialized() const { return _initialized; }
    bool IsPaused() const { return _isPaused; }

    Injected<IKelmZonesSystem> zonesSystem;

private:
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnLocalSavesFailing(const std::string& reason);
    /// Once a run, when the city is on screen.
    void TellOfFailingSaves();

    Injected<Core::ISaveService> _saveService;
    Injected<ILocalQuestsSystem> _localQuestsSystem;
    Injected<IGameAwayService> _awayService;
    Injected<IVideoSystem> _videoSystem;
    Injected<Core::ITutorialsSystem> _tutorialsSystem;
    Injected<Core::IDialogService> _dialogService;
    Injected<IVillagersSystem> _villagersSystem;
    Injected<IVipsSystem> _vipsSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::IStatisticsSystem> _statisticsSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    bool _initialized = false;
    bool _isPaused = false;
    bool _mustTellOfFailingSaves = false;
    bool _toldOfFailingSaves = false;
    Injected<UISystem> _uiSystem;
    Injected<NavigationUseCases> _navigationUseCases;
    Injected<BuildRestrictionsService> _buildRestrictionsService;
    Injected<BuildersSystem> _buildersSystem;
    Injected<BuildingsEventsEmitter> _buildingsEventsEmitter;
    Injected<Prototype::CameraService> _cameraService;
    Injected<FeaturesUseCases> _featuresUseCases;
    Injected<FlyingRewardsService> _flyingRewardsService;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
    Injected<GridSystem> _gridSystem;
    Injected<ImprovementsSystem> _improvementsSystem;
    Injected<InnovationsSystem> _innovationsSystem;
    Injected<MapsSystem> _mapsSystem;
    Injected<PathfindingService> _pathfindingService;
    Injected<PlaceholderSystem> _placeholderSystem;
    Injected<PopulationSystem> _populationSystem;
    Injected<ProsperitySystem> _prosperitySystem;
    Injected<RegionsSystem> _regionsSystem;
    Injected<ResourcesGenerationSystem> _resourcesGenerationSystem;
    Injected<SelectSystem> _selectSystem;
    Injected<TurnSystem> _turnSystem;
    Injected<Prototype::ValueCacheSystem> _valueCacheSystem;
};

/// Left Shift and 1 to 4 set the time scale.
class GameHacks : public Component {
public:
    static void Describe(Type<GameHacks>& type);

    void SetTimeScale(int timeScale);

private:
    void OnUpdate() override;
};

} // namespace Velkaro::Kelm
