#pragma once

#include "engine/container/injected.h"
#include "engine/core/signal.h"
#include "engine/scene/installer.h"
#include "modules/resources/resources_system.h"
#include "survival/economy/resources/resources_ports.h"

namespace Velkaro::Drovane {

class DrovaneGameStaticModel;

/// The resources table of the survival data.
class ResourcesRepository final : public IResourcesRepository {
public:
    static void Describe(Type<ResourcesRepository>& type);

    /// An entry that the data sent as null stays in the list, as none.
    std::vector<std::shared_ptr<const Prototype::ProtoResourceStaticModel>> GetResourceStaticModels() const override;
    std::shared_ptr<const Prototype::ProtoResourceStaticModel> GetResourceStaticModel(eResource resource) const;

private:
    Injected<DrovaneGameStaticModel> _gameStaticModel;
};

/// One controller per record of the table, in its order: the server's for a premium resource, else the client's.
class ResourcesFactory final : public Prototype::IResourcesFactory {
public:
    static void Describe(Type<ResourcesFactory>& type);

    /// Throws at a record that is none.
    Prototype::ResourceControllers CreateControllers() override;

private:
    Injected<IResourcesRepository> _resourcesRepository;
    Injected<Container> _container;
};

/// A resource holds up to its record's maximum; one of 0 or less holds without limit.
class DrovaneResourcesCapacityService final : public Prototype::IResourcesCapacityService {
public:
    static void Describe(Type<DrovaneResourcesCapacityService>& type);

    double GetCapacityForResource(std::string_view resource) const override;
    double GetMaxAmountBonus(eResource) const { return 0; }

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
};

/// Tells every observer of each change, in the order they came; one added twice hears twice.
class ResourcesEventsEmitter final : public Prototype::IResourcesEventsEmitter {
public:
    void Initialize() override { _observers.Clear(); }
    void Dispose() override { _observers.Clear(); }
    void AddObserver(Ref<Prototype::IResourceObserver> observer) override { _observers.Add(std::move(observer)); }
    void RemoveObserver(Ref<Prototype::IResourceObserver> observer) override { _observers.Remove(observer); }
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

private:
    ObserverList<Prototype::IResourceObserver> _observers;
};

/// The framework's resources with the survival game's repository, factory, capacity and events, and the use cases.
class DrovaneResourcesModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
