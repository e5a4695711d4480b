#pragma once

#include "city/simulation/resources/resource.h"
#include "engine/container/injected.h"
#include "engine/scene/installer.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

/// What a `ResourceWidget` shows, worked out whenever it is asked.
class IResourceWidgetUIModel {
public:
    virtual ~IResourceWidgetUIModel() = default;

    virtual eResource Resource() const = 0;
    virtual std::string ValueLabel() const = 0;
    /// 0 where there is nothing to measure against.
    virtual float SliderValue() const = 0;
};

class ResourcesGenerationSystem;

/// The amount that has landed, against the capacity; on request with the change per turn.
class ResourceWidgetUIModel : public IResourceWidgetUIModel {
public:
    static void Describe(Type<ResourceWidgetUIModel>& type);

    ResourceWidgetUIModel(Ref<Prototype::IResourceController> resourceController, bool mustShowDelta);

    eResource Resource() const override;
    std::string ValueLabel() const override;
    float SliderValue() const override;

private:
    double LandedAmount() const;

    Ref<Prototype::IResourceController> _resourceController;
    bool _mustShowDelta;
    Injected<ResourcesGenerationSystem> _resourcesGenerationSystem;
    Injected<Prototype::ValueCacheSystem> _valueCacheSystem;
};

class PopulationSystem;

/// The inhabitants, against the room for them.
class PopulationResourceWidgetUIModel : public IResourceWidgetUIModel {
public:
    static void Describe(Type<PopulationResourceWidgetUIModel>& type);

    eResource Resource() const override { return eResource::POPULATION; }
    std::string ValueLabel() const override;
    float SliderValue() const override;

private:
    Injected<PopulationSystem> _populationSystem;
};

class ProsperitySystem;
class ProsperityUseCases;

/// The way from the current prosperity level to the next.
class ProsperityResourceWidgetUIModel : public IResourceWidgetUIModel {
public:
    static void Describe(Type<ProsperityResourceWidgetUIModel>& type);

    eResource Resource() const override { return eResource::PROSPERITY; }
    std::string ValueLabel() const override;
    float SliderValue() const override;
    bool CanClaim() const;
    std::string CurrentLevelLabel() const;

private:
    Injected<ProsperitySystem> _prosperitySystem;
    Injected<ProsperityUseCases> _prosperityUseCases;
};

class IResourcesUIService {
public:
    virtual ~IResourcesUIService() = default;

    /// Null for `NONE`. Population and prosperity never show a delta.
    virtual std::shared_ptr<IResourceWidgetUIModel> GetResourceWidgetUIModel(eResource resource,
                                                                             bool showDelta) const = 0;
};

class ResourcesUIService : public IResourcesUIService {
public:
    static void Describe(Type<ResourcesUIService>& type);

    std::shared_ptr<IResourceWidgetUIModel> GetResourceWidgetUIModel(eResource resource, bool showDelta) const override;

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Container> _container;
};

/// Binds `IResourcesUIService`.
class UISystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
