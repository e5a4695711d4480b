#pragma once

#include "engine/scene/installer.h"
#include "model/data_warehouse.h"
#include "systems/objects/building.h"

namespace Velkaro::Core {

class BuildingSystem;
class IMessageBus;

struct BuildingCreatedEvent {
    std::shared_ptr<Building> building;
};

struct BuildingFinishedEvent {
    std::shared_ptr<Building> building;
};

/// What a building was at the last check.
struct BuildingStateNode {
    std::string id;
    bool isBuilding = false;
};

/// Watches the buildings once a check cycle, and tells of new ones and of constructions that have ended; one whose
/// time has run out is finished through the building system first. Does nothing until enabled.
class BuildingsEventsDispatcher : public IInitializable, public ITickable {
public:
    static void Describe(Type<BuildingsEventsDispatcher>& type);

    /// Only once. The buildings there are now are never told of as new.
    void Initialize() override;
    void Tick() override;
    void Enable();
    void Disable() { _isEnabled = false; }

    /// Seconds.
    float checkCycle = 1;

private:
    void CheckForEvents();
    void CheckIsNew(const std::shared_ptr<Building>& building);
    void CheckFinishedBuilding(const std::shared_ptr<Building>& building);
    void UpdateHistory();

    Injected<IWarehouse<Building>> _buildingsWarehouse;
    Injected<IMessageBus> _messageBus;
    Injected<BuildingSystem> _buildingSystem;
    bool _isInitialized = false;
    float _timeElapsed = 0;
    bool _isEnabled = false;
    OrderedMap<std::string, BuildingStateNode> _buildingsStateHistory;
};

class DIBuildingsEventsDispatcher : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
