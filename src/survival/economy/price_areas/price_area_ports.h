#pragma once

#include "engine/routine/routine.h"
#include "survival/economy/price_areas/price_area_status.h"
#include "survival/world/shared/debug_data.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class SceneObject;
}

namespace Velkaro::Drovane {

/// An amount of one product that an area asks for.
class IPriceAreaProductRequirement {
public:
    virtual ~IPriceAreaProductRequirement() = default;

    virtual const std::string& ProductID() const = 0;
    virtual double TotalRequiredAmount() const = 0;
};

/// What an area asks for, in order.
class IPriceAreaStaticModel {
public:
    virtual ~IPriceAreaStaticModel() = default;

    virtual const std::string& ID() const = 0;
    virtual std::vector<const IPriceAreaProductRequirement*> Requirements() const = 0;
};

/// What an area still asks for, product by product.
class IPriceAreaModel {
public:
    virtual ~IPriceAreaModel() = default;

    virtual const IPriceAreaStaticModel& StaticModel() const = 0;
    virtual EPriceAreaStatus CurrentStatus() const = 0;
    virtual void SetCurrentStatus(EPriceAreaStatus status) = 0;
    virtual const std::string& Id() const = 0;
    /// Lowers what is owed, unclamped.
    virtual void AddAmount(const std::string& productId, double amount) = 0;
    /// True without requirements.
    virtual bool AreRequirementsFulfilled() const = 0;
    virtual const IPriceAreaProductRequirement* GetProductRequirement(const std::string& productId) const = 0;
    /// In requirement order.
    virtual std::vector<std::string> GetProductsToFulfill() const = 0;
    /// Throws for a product that the area does not ask for.
    virtual double GetRemainigAmount(const std::string& productId) const = 0;
    /// 0 for a product that the area does not ask for.
    virtual double GetPaidAmount(const std::string& productId) const = 0;
    /// Throws for a product that the area does not ask for.
    virtual bool IsRequirementFulfilled(const std::string& productId) const = 0;
    /// A hidden area becomes owed; others stay as they are.
    virtual void Show() = 0;
};

/// What draws an area.
class IPriceAreaVisual {
public:
    virtual ~IPriceAreaVisual() = default;

    virtual Engine::SceneObject& SceneObject() = 0;
    virtual void OnShow(const IPriceAreaModel& model) = 0;
    virtual void OnProgress() = 0;
    /// Done when the hiding is.
    virtual Engine::Routine OnHide() = 0;
};

/// The scene side of an area, told when it is paid off.
class IPriceAreaEventsEmitter {
public:
    virtual ~IPriceAreaEventsEmitter() = default;

    virtual void OnPriceAreaComplete() = 0;
};

class IPriceAreaRepository {
public:
    virtual ~IPriceAreaRepository() = default;

    /// A copy, which payments may change.
    virtual std::shared_ptr<IPriceAreaStaticModel> GetStaticModel(const std::string& id) = 0;
};

struct PriceAreaControllerConfig : ControllerConfig {
    std::string ID;
    /// None draws nothing.
    IPriceAreaVisual* PriceAreaVisual = nullptr;
    /// None tells nobody.
    IPriceAreaEventsEmitter* Listener = nullptr;
    IPriceAreaRepository* Repository = nullptr;
};

/// Takes an area's payments and completes it.
class IPriceAreaController {
public:
    virtual ~IPriceAreaController() = default;

    virtual const std::string& ID() const = 0;
    virtual IPriceAreaModel& Model() const = 0;
    virtual IPriceAreaVisual* Visual() const = 0;
    virtual void Initialize(PriceAreaControllerConfig config) = 0;
    virtual void Show() = 0;
    /// Pays at once, and completes the area once its visual has hidden; nobody waits for it.
    virtual Engine::RoutineHandle Add(const std::string& productId, double amount) = 0;
    virtual void Dispose() = 0;
};

/// The level's price areas, each paid off step by step. Areas are never unregistered one by one.
class IPriceAreaSystem {
public:
    virtual ~IPriceAreaSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Throws `PriceAreaDuplicatedIDException` for an id already registered.
    virtual std::shared_ptr<IPriceAreaController> Create(PriceAreaControllerConfig config) = 0;
    virtual void CreateWithController(PriceAreaControllerConfig config,
                                      std::shared_ptr<IPriceAreaController> controller) = 0;
    virtual std::shared_ptr<IPriceAreaController> Find(const std::string& id) const = 0;
    /// "pricearea_001" up to "pricearea_999"; the last even when it is taken.
    virtual std::string GetNextAvailableId() const = 0;
};

} // namespace Velkaro::Drovane
