#pragma once

#include "engine/container/injected.h"
#include "engine/core/signal.h"
#include "engine/scene/installer.h"
#include "modules/fwd.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

class GameStaticModel;

/// Makes a controller for each `eResource` that the game data defines.
class ResourcesFactory : public Prototype::IResourcesFactory {
public:
    static void Describe(Type<ResourcesFactory>& type);

    Prototype::ResourceControllers CreateControllers() override;

private:
    Injected<Container> _container;
    Injected<GameStaticModel> _gameStaticModel;
};

class BuildersSystem;

/// The template's maximum, plus the extra builders. A template without one is unlimited.
class ResourcesCapacityService : public Prototype::IResourcesCapacityService {
public:
    static void Describe(Type<ResourcesCapacityService>& type);

    double GetCapacityForResource(std::string_view resource) const override;

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<BuildersSystem> _buildersSystem;
};

/// Its first observer keeps the resource statistics. An observer that is added twice is told twice.
class ResourcesEventsEmitter : public Prototype::IResourcesEventsEmitter {
public:
    static void Describe(Type<ResourcesEventsEmitter>& type);

    void Initialize() override;
    void Dispose() override;
    void AddObserver(Ref<Prototype::IResourceObserver> observer) override;
    void RemoveObserver(Ref<Prototype::IResourceObserver> observer) override;
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

private:
    Injected<Container> _container;
    ObserverList<Prototype::IResourceObserver> _observersPerResource;
    std::shared_ptr<Prototype::ResourcesStatisticsObserver> _resourcesObserver;
};

class KelmResourcesModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
