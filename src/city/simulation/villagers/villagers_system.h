#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/scene/installer.h"
#include "kernel/fwd.h"
#include "modules/fwd.h"
#include "modules/resources/resource_controller.h"

namespace Velkaro::Kelm {

class VillagerController;

/// The people who wander between the zones. They change nothing, and are not saved.
class IVillagersSystem {
public:
    virtual ~IVillagersSystem() = default;

    virtual const std::vector<Ref<VillagerController>>& Villagers() const = 0;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // These two give none at the cap.
    virtual Ref<VillagerController> SpawnVillager(const Vec3& spawnPoint) = 0;
    virtual Ref<VillagerController> SpawnVillagerInRandomZone() = 0;
};

class IVillagersEventsEmitter {
public:
    virtual ~IVillagersEventsEmitter() = default;
    virtual void OnVillagerSpawned(VillagerController& villager) = 0;
};

/// Nothing in the city cares about a new villager.
class VillagersEventsEmitter final : public IVillagersEventsEmitter {
public:
    void OnVillagerSpawned(VillagerController&) override {}
};

class GridSystem;
class SlotsUseCases;

/// Adds one villager at each change of the population that leaves more people than villagers.
class VillagersSystem final : public Object, public IVillagersSystem, public Prototype::IResourceObserver {
public:
    static void Describe(Type<VillagersSystem>& type);

    static constexpr std::string_view VILLAGER_ID_FORMAT = "Villager_{0}";
    static constexpr std::string_view VILLAGER_MAX_AMOUNT_VARIABLE_ID = "villagers-entities-max-amount";
    static constexpr int DEFAULT_MAX_AMOUNT = 50;

    const std::vector<Ref<VillagerController>>& Villagers() const override { return _villagers; }
    void Initialize() override;
    void Tick(float deltaTime) override;
    void Dispose() override;
    Ref<VillagerController> SpawnVillager(const Vec3& spawnPoint) override;
    Ref<VillagerController> SpawnVillagerInRandomZone() override;

    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

private:
    Injected<IVillagersEventsEmitter> _eventsEmitter;
    Injected<Prototype::UnitWalkSystem> _unitWalkSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    std::vector<Ref<VillagerController>> _villagers;
    int _maxAmount = DEFAULT_MAX_AMOUNT;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
    Injected<GridSystem> _gridSystem;
    Injected<SlotsUseCases> _slotsUseCases;
};

/// Binds `IVillagersSystem`, with the walk system that moves them.
class VillagersModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
