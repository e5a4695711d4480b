#pragma once

#include "engine/container/injected.h"
#include "engine/core/ordered_map.h"
#include "kernel/singletons/singleton.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velkaro::Kelm {

class GameStaticModel;
class RegionView;

struct RegionStaticModel {
    static void Describe(Type<RegionStaticModel>& type);

    std::string id;
    /// The number that cells and region views carry.
    int region = 0;
    bool isUnlocked = false;
    /// Seconds.
    double unlockDuration = 0;
    double unlockPrice = 0;
};

struct RegionModel {
    explicit RegionModel(std::shared_ptr<const RegionStaticModel> row)
        : staticModel(std::move(row)), isUnlocked(staticModel->isUnlocked) {}

    std::shared_ptr<const RegionStaticModel> staticModel;
    bool isUnlocked;
    bool isUnlocking = false;
    float timeElapsed = 0;
};

/// A region that is still unlocking is saved as locked.
struct RegionsPersistentModel {
    static void Describe(Type<RegionsPersistentModel>& type);

    std::vector<int> regionsUnlocked;
};

class RegionsEventsEmitter;

/// Takes one region from locked, through its timer, to unlocked.
class RegionController : public Object {
public:
    static void Describe(Type<RegionController>& type);

    explicit RegionController(RegionModel model) : _model(std::move(model)) {}

    const RegionModel& Model() const { return _model; }
    bool IsUnlocked() const { return _model.isUnlocked; }
    /// Searches the loaded scenes; null when they have none for this region.
    RegionView* View() const;

    void StartUnlocking();
    void Tick(float deltaTime);
    /// Only while unlocking.
    void FinishUnlocking();
    /// Unlocks without telling anybody, as a load does.
    void Open();

private:
    RegionModel _model;
    Ref<RegionView> _unlockingView;
    Injected<RegionsEventsEmitter> _regionsEventsEmitter;
};

class GridSystem;
class PathfindingService;

class RegionsEventsEmitter;

/// The map's regions by number. Only the cells of unlocked ones are shown, built on and counted for bonuses.
class RegionsSystem : public Core::Singleton<RegionsSystem> {
public:
    static void Describe(Type<RegionsSystem>& type);

    void Tick(float deltaTime) override;

    const OrderedMap<int, std::shared_ptr<RegionController>>& Regions() const { return _regions; }
    /// Null for an unknown number.
    RegionController* Find(int region) const;
    /// The highest number; 0 when none is unlocked.
    int GetLastRegionUnlocked() const;

    RegionsPersistentModel GeneratePersistentModel() const;
    /// Regions that the record does not list keep their state.
    void LoadPersistentModel(const std::optional<RegionsPersistentModel>& model);

private:
    void InitializeInternal() override;

    Injected<GameStaticModel> _gameStaticModel;
    OrderedMap<int, std::shared_ptr<RegionController>> _regions;
    Injected<RegionsEventsEmitter> _regionsEventsEmitter;
    Injected<Container> _container;
};

class RegionsEventsEmitter : public Core::Singleton<RegionsEventsEmitter> {
public:
    static void Describe(Type<RegionsEventsEmitter>& type);

    /// Nothing in the city reacts before the timer has run.
    void OnRegionUnlockStarted() {}
    void OnRegionUnlockFinished();
    void RefreshCells();

private:
    Injected<PathfindingService> _pathfindingService;
    Injected<GridSystem> _gridSystem;
};

class RegionsUseCases : public Core::Singleton<RegionsUseCases> {
public:
    static void Describe(Type<RegionsUseCases>& type);

    /// Starts the timer of a region that exists and is locked. One that is unlocking goes on.
    void UnlockRegion(int region);

private:
    Injected<RegionsSystem> _regionsSystem;
};

} // namespace Velkaro::Kelm
