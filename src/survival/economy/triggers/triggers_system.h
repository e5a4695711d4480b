#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/economy/triggers/triggers_ports.h"
#include "survival/world/map/level_map_file.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

class ConsumablesRepository;
class EventsService;
class IComponentsSystem;
class IConsumablesUseCases;
class IGoalsService;
class TriggerRegionWorldElement;
struct TriggerModel;

/// The triggers of the level in play, by id: ticked every gameplay frame and locked or unlocked by their goals.
class TriggersSystem final : public Engine::Object, public ITriggersSystem {
public:
    static void Describe(Type<TriggersSystem>& type);

    ~TriggersSystem() override;

    void Initialize() override;
    void Tick(float deltaTime) override;
    void Dispose() override;
    void Register(TriggerBehaviour& trigger) override;
    void Remove(const std::string& id) override;
    void RefreshTriggers() override;
    void RefreshTrigger(TriggerBehaviour& trigger) override;

    /// None before `Initialize` and after `Dispose`.
    TriggerBehaviour* Find(const std::string& id) const;
    std::size_t TriggerCount() const { return _triggers ? _triggers->size() : 0; }

private:
    void OnLevelReady(const std::any& payload);

    Injected<ITriggersGoalsService> _goalsService;
    Injected<EventsService> _events;
    std::optional<Engine::OrderedMap<std::string, Ref<TriggerBehaviour>>> _triggers;
    /// Those that a tick walks.
    std::vector<Ref<TriggerBehaviour>> _ticking;
};

/// Pays triggers from the resources of the player.
class TriggersResourcesService final : public ITriggersResourcesService {
public:
    static void Describe(Type<TriggersResourcesService>& type);

    double GetResource(eResource resource) const override;
    bool TrySubstractResource(eResource resource, double amount) override;
    /// From the resource that holds the consumable.
    bool TrySubstractConsumable(eConsumable consumable, double amount) override;

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IConsumablesUseCases> _consumablesUseCases;
    Injected<ConsumablesRepository> _consumablesRepository;
};

class TriggersGoalsService final : public ITriggersGoalsService {
public:
    static void Describe(Type<TriggersGoalsService>& type);

    /// A goal number outside the group locks nothing.
    bool IsLockedByGoal(const TriggerBehaviour& trigger) const override;

private:
    Injected<IGoalsService> _goalsService;
};

class TriggersEventsEmitter final : public ITriggersEventsEmitter {
public:
    static void Describe(Type<TriggersEventsEmitter>& type);

    void OnTriggerCompleted(TriggerBehaviour& trigger) override;

private:
    Injected<IGoalsService> _goalsService;
};

/// Spawns the triggers from their pooled templates and takes them down again.
class TriggersUseCases final : public Engine::Object {
public:
    static void Describe(Type<TriggersUseCases>& type);

    void SpawnTrigger(const TriggerRegionWorldElement& region);
    TriggerBehaviour* SpawnTrigger(eTriggerType type, const TriggerModel& model, Vec3 position);
    /// On the body of that character.
    TriggerBehaviour* SpawnTrigger(eTriggerType type, const TriggerModel& model, Vec3 position, int characterId);
    void DespawnTrigger(const std::string& id);
    void DespawnAllTriggers();

    const std::vector<std::string>& Ids() const;

private:
    TriggerBehaviour* Spawn(eTriggerType type, const TriggerModel& model, Vec3 position,
                            std::optional<int> characterId);

    Injected<IComponentsSystem> _componentsSystem;
    Injected<ITriggersSystem> _triggersSystem;
    std::optional<std::vector<std::string>> _ids;
};

/// The trigger templates, one for each type they declare.
class TriggersSettings final : public Core::ProjectWideSettings<TriggersSettings> {
public:
    static void Describe(Type<TriggersSettings>& type);

    /// A body uses the loot template; none, with an error, for a type without one.
    TriggerBehaviour* Get(eTriggerType type);

    std::vector<Ref<TriggerBehaviour>> _triggers;

private:
    std::map<eTriggerType, TriggerBehaviour*> _cache;
};

class TriggersDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class TriggersServicesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class TriggersUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class TriggersModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
