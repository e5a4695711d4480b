#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "modules/resources/resource_controller.h"

#include <optional>
#include <vector>

namespace Velkaro::Prototype {

using ResourceControllers = std::vector<std::shared_ptr<IResourceController>>;

// A game binds these three.

class IResourcesFactory {
public:
    virtual ~IResourcesFactory() = default;
    /// Already injected: `container.Create<ResourceController>(definition)`.
    virtual ResourceControllers CreateControllers() = 0;
};

class IResourcesCapacityService {
public:
    virtual ~IResourcesCapacityService() = default;
    virtual double GetCapacityForResource(std::string_view resource) const = 0;
};

/// Tells the observers of each change at once, in the order they came.
class IResourcesEventsEmitter {
public:
    virtual ~IResourcesEventsEmitter() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void AddObserver(Ref<IResourceObserver> observer) = 0;
    virtual void RemoveObserver(Ref<IResourceObserver> observer) = 0;
    virtual void OnResourceChanged(IResourceController& resource, double delta) = 0;
};

/// Every resource of a game.
class IResourcesSystem {
public:
    virtual ~IResourcesSystem() = default;

    /// Empty before `Initialize` and after `Dispose`.
    virtual const ResourceControllers& Resources() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void AddObserver(Ref<IResourceObserver> observer) = 0;
    virtual void RemoveObserver(Ref<IResourceObserver> observer) = 0;

    /// The first with that id in any letter case, or none.
    virtual Ref<IResourceController> Find(std::string_view resource) const = 0;
    /// By the name of a member of the game's own enumeration.
    template <class Enumeration>
    Ref<IResourceController> Find(Enumeration resource) const requires std::is_enum_v<Enumeration> {
        return Find(EnumName(resource));
    }

    /// The premium currency is in neither: the server keeps it.
    virtual ResourcesSystemPersistentModel GenerateGlobalResourcesPersistentModel() const = 0;
    virtual ResourcesSystemPersistentModel GenerateMapResourcesPersistentModel() const = 0;
    virtual void LoadPersistentModel(const std::optional<ResourcesSystemPersistentModel>& model) = 0;
};

class ResourcesSystem : public IResourcesSystem {
public:
    static void Describe(Type<ResourcesSystem>& type);

    const ResourceControllers& Resources() const override { return _resources; }
    void Initialize() override;
    void Dispose() override;
    void AddObserver(Ref<IResourceObserver> observer) override;
    void RemoveObserver(Ref<IResourceObserver> observer) override;

    using IResourcesSystem::Find;
    Ref<IResourceController> Find(std::string_view resource) const override;

    ResourcesSystemPersistentModel GenerateGlobalResourcesPersistentModel() const override { return Save(true); }
    ResourcesSystemPersistentModel GenerateMapResourcesPersistentModel() const override { return Save(false); }
    void LoadPersistentModel(const std::optional<ResourcesSystemPersistentModel>& model) override;

private:
    ResourcesSystemPersistentModel Save(bool global) const;

    Injected<IResourcesEventsEmitter> _eventsEmitter;
    Injected<IResourcesFactory> _resourcesFactory;
    ResourceControllers _resources;
};

} // namespace Velkaro::Prototype
