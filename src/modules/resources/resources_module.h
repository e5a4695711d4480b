#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Prototype {

class IGlobalsSystem;
class IResourcesSystem;

/// Prices that both games work out alike.
class ResourcesUseCases {
public:
    static void Describe(Type<ResourcesUseCases>& type);

    /// What skipping a wait costs: each started minute counts, and at least one.
    double TimeToGemsCost(float seconds) const;

private:
    Injected<IGlobalsSystem> _globalsSystem;
};

/// Lets a developer's button give or take a resource.
class ResourcesHacks : public Component {
public:
    static void Describe(Type<ResourcesHacks>& type);

    void AddResource();
    void SpendResource();

    double amount = 1000000;
    std::string resource = "MONEY";

private:
    Injected<IResourcesSystem> _resourcesSystem;
};

/// Binds `IResourcesSystem` and `ResourcesUseCases`. The game adds its factory, events emitter and capacity service.
class ResourcesModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Prototype
