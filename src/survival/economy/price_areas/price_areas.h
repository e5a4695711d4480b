/*
 * Carries a priced area of a level from its settings record to a paid-off state. The repository
 * turns an area id into a static model, which says how much of each product is required;
 * PriceAreaModel keeps the amounts still owed beside it, so a payment changes the model and leaves
 * the settings alone. A controller joins one model to its config and visual and takes payments as
 * routines, and PriceAreaSystem holds the controllers by id. A controller has to be initialised
 * before its model is read.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/economy/price_areas/price_area_ports.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Drovane {

class IRequirementsSystem;

// Static models hand these out as const interface pointers, so a reader cannot change what is
// required. The amount is zero until it is set.
struct PriceAreaProductRequirement final : IPriceAreaProductRequirement {
    static void Describe(Type<PriceAreaProductRequirement>& type);

    const std::string& ProductID() const override { return productID; }
    double TotalRequiredAmount() const override { return totalRequiredAmount; }

    std::string productID;
    double totalRequiredAmount = 0;
};

/// An area as the settings asset describes it.
class PriceAreaSettingsStaticModel final : public IPriceAreaStaticModel {
public:
    static void Describe(Type<PriceAreaSettingsStaticModel>& type);

    PriceAreaSettingsStaticModel() = default;
    PriceAreaSettingsStaticModel(std::string id, std::vector<PriceAreaProductRequirement> requirements)
        : _id(std::move(id)), _requirements(std::move(requirements)) {}

    const std::string& ID() const override { return _id; }
    // The vector is built anew for each call, but its elements are plain pointers that own
    // nothing: keep the model alive while they are in use.
    std::vector<const IPriceAreaProductRequirement*> Requirements() const override;

private:
    std::string _id;
    std::vector<PriceAreaProductRequirement> _requirements;
};

/// The price areas that levels may hold, by id.
class PriceAreaSettings final : public Core::ProjectWideSettings<PriceAreaSettings> {
public:
    static void Describe(Type<PriceAreaSettings>& type);

    void SetupFirstTime() override { PriceAreas.clear(); }
    const std::vector<PriceAreaSettingsStaticModel>& GetPriceAreas() const { return PriceAreas; }

    std::vector<PriceAreaSettingsStaticModel> PriceAreas;
};

/// What one area still asks for. Built owed in full; two requirements of one product are an error.
class PriceAreaModel final : public IPriceAreaModel {
public:
    // The static model must not be null, because StaticModel and Id dereference it without a
    // check.
    explicit PriceAreaModel(std::shared_ptr<IPriceAreaStaticModel> staticModel);

    const IPriceAreaStaticModel& StaticModel() const override { return *_staticModel; }
    EPriceAreaStatus CurrentStatus() const override { return _currentStatus; }
    // A plain assignment: it neither compares the status with the amounts still owed nor tells
    // anyone, so the caller has to keep the two in step.
    void SetCurrentStatus(EPriceAreaStatus status) override { _currentStatus = status; }
    const std::string& Id() const override { return _staticModel->ID(); }
    void AddAmount(const std::string& productId, double amount) override;
    bool AreRequirementsFulfilled() const override;
    const IPriceAreaProductRequirement* GetProductRequirement(const std::string& productId) const override;
    std::vector<std::string> GetProductsToFulfill() const override;
    double GetRemainigAmount(const std::string& productId) const override;
    // Only the remaining amount is stored, so the paid part has to be derived from the total in
    // the static model: with 100 required and 30 left, 70 are paid.
    double GetPaidAmount(const std::string& productId) const override;
    bool IsRequirementFulfilled(const std::string& productId) const override;
    void Show() override;
    /// Every owed product comes down to 1, paid off or not.
    void ApplyLoadHack();

private:
    // Declared ahead of _staticModel and so initialised first; an initialiser for this map cannot
    // read the required amounts through that member.
    OrderedMap<std::string, double> _productsRemainingAmount;
    std::shared_ptr<IPriceAreaStaticModel> _staticModel;
    EPriceAreaStatus _currentStatus = EPriceAreaStatus::UNCOMPLETED;
};

/// Takes the payments of one area, and completes it once all is paid and its visual has hidden.
class PriceAreaController final : public Object, public IPriceAreaController {
public:
    static void Describe(Type<PriceAreaController>& type);

    const std::string& ID() const override { return _config.ID; }
    // The pointer is empty in a new controller, so Initialize has to come before this call.
    IPriceAreaModel& Model() const override { return *_model; }
    IPriceAreaVisual* Visual() const override { return _config.PriceAreaVisual; }
    void Initialize(PriceAreaControllerConfig config) override;
    void Show() override;
    /// A product that the area does not ask for ends it quietly.
    Engine::RoutineHandle Add(const std::string& productId, double amount) override;
    void Dispose() override {}

private:
    // The id is taken by value although Add takes a reference: the routine can go on after Add has
    // returned and must own its string.
    Engine::Routine Pay(std::string productId, double amount);
    void RefreshProgress();
    Engine::Routine UpdateStatus();

    std::unique_ptr<PriceAreaModel> _model;
    PriceAreaControllerConfig _config;
    Injected<IRequirementsSystem> _requirementsSystem;
};

/// Every area of the run by id, from the root's initialise to its dispose.
class PriceAreaSystem final : public Object, public IPriceAreaSystem {
public:
    static void Describe(Type<PriceAreaSystem>& type);

    static constexpr std::string_view PersistenceID = "priceAreas";

    void Initialize() override;
    void Dispose() override;
    std::shared_ptr<IPriceAreaController> Create(PriceAreaControllerConfig config) override;
    void CreateWithController(PriceAreaControllerConfig config,
                              std::shared_ptr<IPriceAreaController> controller) override;
    std::shared_ptr<IPriceAreaController> Find(const std::string& id) const override;
    std::string GetNextAvailableId() const override;

private:
    Injected<Container> _container;
    // Ownership is shared with whoever got a controller from Create or Find, so one may live on
    // after its entry here is gone.
    OrderedMap<std::string, std::shared_ptr<IPriceAreaController>> _entities;
};

/// The areas of the settings asset; one that is missing asks for 1337 "GOLD" and is logged.
class PriceAreaRepositorySettings final : public Object, public IPriceAreaRepository {
public:
    static void Describe(Type<PriceAreaRepositorySettings>& type);

    std::shared_ptr<IPriceAreaStaticModel> GetStaticModel(const std::string& id) override;

    /// What an area that the settings do not list asks for.
    class DefaultPriceAreaStaticModel final : public IPriceAreaStaticModel {
    public:
        DefaultPriceAreaStaticModel(std::string id, std::vector<PriceAreaProductRequirement> requirements)
            : _id(std::move(id)), _requirements(std::move(requirements)) {}

        const std::string& ID() const override { return _id; }
        std::vector<const IPriceAreaProductRequirement*> Requirements() const override;

    private:
        std::string _id;
        std::vector<PriceAreaProductRequirement> _requirements;
    };

private:
    const PriceAreaSettings* Settings();

    Injected<PriceAreaSettings> _boundSettings;
    std::shared_ptr<PriceAreaSettings> _loadedSettings;
    // An empty optional differs from an empty map: the first means that nothing has been indexed
    // yet, the second that the settings list no areas. The records are held by value, apart from
    // those in the settings.
    std::optional<OrderedMap<std::string, PriceAreaSettingsStaticModel>> _data;
};

class PriceAreaDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class PriceAreaServicesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class PriceAreaUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class PriceAreaModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
