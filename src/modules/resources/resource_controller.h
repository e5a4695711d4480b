#pragma once

#include "engine/container/injected.h"
#include "engine/core/delegate.h"
#include "engine/core/ordered_map.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velkaro::Prototype {

class IResourcesCapacityService;
class IResourcesEventsEmitter;

/// A resource's definition, as far as this module reads it.
class IResourceStaticModel {
public:
    virtual ~IResourceStaticModel() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Resource() const = 0;
    virtual int Initial() const = 0;
    virtual bool Premium() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual int MaxAmount() const = 0;
    /// Saved with the game, not with the current map.
    virtual bool IsGlobal() const = 0;
};

/// One resource. Each add, spend or set that is carried out raises exactly one change event, also for a change of 0.
class IResourceController : public Object {
public:
    virtual double Amount() const = 0;
    virtual const IResourceStaticModel& StaticModel() const = 0;
    virtual const std::string& Resource() const = 0;
    virtual double MaxAmount() const = 0;
    virtual bool IsPremium() const = 0;

    /// `onComplete` hears whether it was done: at once, or for the premium currency when the server has answered.
    virtual void Add(double amount, Action<bool> onComplete = {}) = 0;
    virtual void Set(double amount) = 0;
    virtual void Spend(double amount, Action<bool> onComplete = {}) = 0;
    bool HasEnough(double amount) const { return amount <= Amount(); }
};

class IResourceObserver {
public:
    virtual ~IResourceObserver() = default;
    virtual void OnResourceChanged(IResourceController& resource, double delta) = 0;
};

/// The saved form of one resource.
struct ResourcePersistentModel {
    static void Describe(Type<ResourcePersistentModel>& type);

    std::string resource;
    double amount = 0;
};

/// The saved form of the game's resources, or of a map's.
struct ResourcesSystemPersistentModel {
    static void Describe(Type<ResourcesSystemPersistentModel>& type);

    OrderedMap<std::string, ResourcePersistentModel> resources;
};

/// A resource that the client holds and saves, between 0 and its capacity. It reports its id in lower case.
class ResourceController : public IResourceController {
public:
    static void Describe(Type<ResourceController>& type);

    explicit ResourceController(std::shared_ptr<const IResourceStaticModel> staticModel);

    double Amount() const override { return _amount; }
    const IResourceStaticModel& StaticModel() const override;
    const std::string& Resource() const override { return _resource; }
    double MaxAmount() const override;
    bool IsPremium() const override { return false; }

    void Add(double amount, Action<bool> onComplete = {}) override;
    void Set(double amount) override;
    void Spend(double amount, Action<bool> onComplete = {}) override;

    ResourcePersistentModel GeneratePersistentModel() const { return {_resource, _amount}; }
    /// Neither clamps nor reports.
    void LoadPersistentModel(const ResourcePersistentModel& model) { _amount = model.amount; }

private:
    Injected<IResourcesCapacityService> _capacityService;
    Injected<IResourcesEventsEmitter> _eventsEmitter;
    std::shared_ptr<const IResourceStaticModel> _staticModel;
    std::string _resource;
    double _amount = 0;
};

} // namespace Velkaro::Prototype
