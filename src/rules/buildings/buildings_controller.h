#pragma once

#include "rules/buildings/building_levels.h"
#include "rules/buildings/operation_records.h"
#include "rules/resources/resources_warehouse.h"

#include <span>

namespace Velkaro::Core {

/// The building economy, which client and server both run and must agree on: the order of the checks decides the code
/// of a refusal. A refused operation changes nothing, and leaves its reason in `lastOperation`.
class BuildingsController {
public:
    using Template = std::shared_ptr<BuildingStaticModel>;
    using Data = std::shared_ptr<BuildingDynamicModel>;

    virtual ~BuildingsController() = default;

    /// From a JSON array of templates, whose counts start at 0. Throws `ParseError`.
    virtual void Init(std::string_view buildingsJson);
    virtual void SetTemplates(const std::vector<Template>& templates);
    /// The records are changed in place from then on. An id that is registered already is skipped.
    virtual void SetData(const std::vector<Data>& buildings);
    /// Keeps the template's count; `Destroy` lowers it.
    virtual void RemoveData(const std::string& id) { buildings_data.erase(id); }
    virtual void Clear();
    virtual void ClearTemplates() { buildings_templates.clear(); }
    virtual void ClearData();

    virtual Template GetTemplate(const std::string& id) const { return ValueOr(buildings_templates, id); }
    virtual Data GetData(const std::string& id) const { return ValueOr(buildings_data, id); }
    virtual int QuantityOf(const std::string& templateId) const {
        return ValueOr(buildings_type_quantities, templateId);
    }
    /// "[A,B,]".
    virtual std::string TemplatesList() const;
    /// An id needs at least one letter.
    virtual bool IsValidId(const std::string& id) const;
    virtual bool IsIdAvailable(const std::string& id) const { return !GetData(id); }

    /// Whole seconds. The rules never move the clock themselves.
    virtual void UpdateTime(int time) { _time = time; }
    int CurrentTime() const { return _time; }

    // A worker is a resource whose amount is the number of free workers.
    virtual int CalculateWorkerCapacity(const std::string& workerId) const;
    virtual int CalculateWorkersInUse(const std::string& workerId) const;
    /// Only when recording does it also compare the workers in use with the capacity.
    virtual bool IsWorkerAvailable(const std::string& workerId, bool recordOperation = false);
    virtual void UseWorker(const std::string& workerId) { resources->Spend(workerId, 1); }
    virtual void FreeWorker(const std::string& workerId) { resources->Store(workerId, 1); }
    virtual bool RequiresWorker(const std::string& templateId) const;

    virtual int GetMainBuildingRequirement(const std::string& templateId, int level) const;
    virtual bool CanBeBuiltByLevel(const std::string& templateId, int level) const;
    virtual bool CanBeBuiltByQuantity(const std::string& templateId) const;
    /// Reads "none" from the store like any other resource, unlike `HasEnoughResources`.
    virtual bool CanBeBuiltByResources(const std::string& templateId, int level) const;
    virtual bool HasEnoughResources(const std::string& resource, int amount) const;

    // Construction. `level` is the level to be reached. The instant forms cost premium currency only, and no worker.
    virtual bool Create(const std::string& id, const std::string& templateId, bool spendResources = true) {
        return CreateInternal(id, templateId, spendResources, true);
    }
    virtual bool CreateInstantly(const std::string& id, const std::string& templateId, bool spendResources = true) {
        return CreateInstantlyInternal(id, templateId, spendResources, true);
    }
    virtual bool Build(const std::string& id, int level, bool spendResources = true) {
        return BuildInternal(id, level, spendResources, true);
    }
    virtual bool BuildInstantly(const std::string& id, int level, bool spendResources = true) {
        return BuildInstantlyInternal(id, level, spendResources, true);
    }
    virtual bool FinishBuild(const std::string& id) { return FinishBuildInternal(id, true); }
    virtual bool FinishBuildInstantly(const std::string& id, bool spendResources = true) {
        return FinishBuildInstantlyInternal(id, spendResources, true);
    }
    /// Refunds the costs, paid or not. Cancelling the first construction removes the building.
    virtual bool CancelBuild(const std::string& id) { return CancelBuildInternal(id, true); }
    /// Refunds nothing and frees no worker.
    virtual bool Destroy(const std::string& id) { return DestroyInternal(id, true); }
    /// True from one second after the end, whereas `FinishBuild` succeeds at the end itself.
    virtual bool CheckBuildCompletion(const std::string& id) { return CheckBuildCompletionInternal(id, true); }

    // Seconds and premium prices; -1 when refused.
    virtual int CalculateBuildRemainingTime(const std::string& id, int level) {
        return CalculateBuildRemainingTimeInternal(id, level, true);
    }
    virtual int CalculateCreatePremiumCost(const std::string& templateId) {
        return CalculateCreatePremiumCostInternal(templateId, true);
    }
    virtual int CalculateBuildPremiumCost(const std::string& id, int level) {
        return CalculateBuildPremiumCostInternal(id, level, true);
    }
    virtual int CalculateFinishPremiumCost(const std::string& id, int level) {
        return CalculateFinishPremiumCostInternal(id, level, true);
    }

    // Production accrues on request, in whole units; the remainder is carried forward as time.
    /// For a building with a storage of its own.
    virtual int ProduceResources(const std::string& id) { return ProduceResourcesInternal(id, true); }
    /// For a building that shares its storage with the player's stock. Negative when the stock is above the storage.
    virtual int ProduceCombinedResources(const std::string& id) { return ProduceCombinedResourcesInternal(id, true); }
    virtual bool UpdateLastProductionTime(const std::string& id) { return UpdateLastProductionTimeInternal(id, true); }
    virtual int CollectResources(const std::string& id) { return CollectResourcesInternal(id, true); }
    virtual int RemoveResources(const std::string& id, int amount) { return RemoveResourcesInternal(id, amount, true); }
    virtual bool BoostProduction(const std::string& id) { return BoostProductionInternal(id, true); }
    /// Ends a boost that has run out or met a construction; true while one is active.
    virtual bool UpdateBoostState(const std::string& id) { return UpdateBoostStateInternal(id, true); }
    virtual int CalculateRemainingBoostTime(const std::string& id);
    /// What the storage buildings of a resource can hold.
    virtual int CalculateMaxCapacity(const std::string& resource) const;
    /// What waits in buildings to be collected.
    virtual int CalculateCurrentAmount(const std::string& resource) const;

    // `production` is per hour. The boosted production is only the extra; `CalculateProduction` adds the two.
    static double CalculateRegularProduction(double production, int lastCollectionTime, int currentTime);
    static double CalculateBoostedProduction(double production, int lastCollectionTime, int boostStartTime,
                                             int boostDuration, double boostFactor, int currentTime);
    static double CalculateProduction(double production, int lastCollectionTime, int boostStartTime, int boostDuration,
                                      double boostFactor, int currentTime);

    // The operations themselves, which a host may replace. Without `recordOperation` a success leaves `lastOperation`
    // alone, so that the record of an outer operation stands.
    virtual bool CreateInternal(const std::string& id, const std::string& templateId, bool spendResources = true,
                                bool recordOperation = true);
    virtual bool CreateInstantlyInternal(const std::string& id, const std::string& templateId,
                                         bool spendResources = true, bool recordOperation = true);
    virtual bool BuildInternal(const std::string& id, int level, bool spendResources = true,
                               bool recordOperation = true);
    virtual bool BuildInstantlyInternal(const std::string& id, int level, bool spendResources = true,
                                        bool recordOperation = true);
    virtual bool FinishBuildInternal(const std::string& id, bool recordOperation = true);
    virtual bool FinishBuildInstantlyInternal(const std::string& id, bool spendResources = true,
                                              bool recordOperation = true);
    virtual bool CancelBuildInternal(const std::string& id, bool recordOperation = true);
    virtual bool DestroyInternal(const std::string& id, bool recordOperation = true);
    virtual bool CheckBuildCompletionInternal(const std::string& id, bool recordOperation = true);
    virtual int CalculateBuildRemainingTimeInternal(const std::string& id, int level, bool recordOperation = true);
    virtual int CalculateCreatePremiumCostInternal(const std::string& templateId, bool recordOperation = true);
    virtual int CalculateBuildPremiumCostInternal(const std::string& id, int level, bool recordOperation = true);
    virtual int CalculateFinishPremiumCostInternal(const std::string& id, int level, bool recordOperation = true);
    virtual int ProduceResourcesInternal(const std::string& id, bool recordOperation = true);
    virtual int ProduceCombinedResourcesInternal(const std::string& id, bool recordOperation = true);
    virtual bool UpdateLastProductionTimeInternal(const std::string& id, bool recordOperation = true);
    virtual int CollectResourcesInternal(const std::string& id, bool recordOperation = true);
    virtual int RemoveResourcesInternal(const std::string& id, int amount, bool recordOperation = true);
    virtual bool BoostProductionInternal(const std::string& id, bool recordOperation = true);
    virtual bool UpdateBoostStateInternal(const std::string& id, bool recordOperation = true);

    // The refusals, worded as the server words them. Those without a time take the clock's.
    virtual BuildingOperationRecord GenerateMissingTemplateError(const std::string& templateId, int time) const;
    virtual BuildingOperationRecord GenerateMissingDataError(const std::string& dataId, int time) const;
    virtual BuildingOperationRecord GenerateMissingMainBuildingError(const std::string& dataId,
                                                                     const std::string& templateId, int time) const;
    virtual BuildingOperationRecord GenerateMaxQuantityReachedError(const std::string& dataId,
                                                                    const std::string& templateId, int time) const;
    virtual BuildingOperationRecord GenerateInvalidDefinitionError(const std::string& dataId,
                                                                   const std::string& templateId, int time) const;
    virtual BuildingOperationRecord GenerateMaxLevelReachedError(const std::string& dataId,
                                                                 const std::string& templateId, int time) const;
    virtual BuildingOperationRecord GenerateNoResourcesError(const std::string& dataId, const std::string& templateId,
                                                             int time) const;
    virtual BuildingOperationRecord GenerateNoProductionError(const std::string& dataId, const std::string& templateId,
                                                              int time) const;
    virtual BuildingOperationRecord GenerateInvalidOperationError(const std::string& dataId,
                                                                  const std::string& templateId, int time) const;
    virtual BuildingOperationRecord
    GenerateInvalidMainBuildingLevelError(const std::string& dataId, const std::string& templateId, int time) const;
    virtual BuildingOperationRecord GenerateInvalidIdError(const std::string& id) const;
    virtual BuildingOperationRecord GenerateIdUsedError(const std::string& id) const;
    virtual BuildingOperationRecord GenerateInvalidStateError(const std::string& dataId,
                                                              const std::string& templateId) const;
    virtual BuildingOperationRecord GenerateWorkerNotAvailableError(const std::string& dataId,
                                                                    const std::string& templateId, int time) const;
    virtual BuildingOperationRecord GenerateAllWorkersUsedError(int inUse, int capacity, int freeWorkers) const;

    /// The building whose level gates all others.
    std::string main_building_id = "MAIN_BUILDING";
    std::shared_ptr<ResourcesWarehouse> resources = std::make_shared<ResourcesWarehouse>();
    BuildingOperationRecord lastOperation;

private:
    /// An instance with its template.
    struct Building {
        Data data;
        Template definition;

        explicit operator bool() const { return data && definition; }
        Production CurrentProduction() const { return ProductionOf(*definition, data->level); }
        std::optional<Construction> NextConstruction() const { return ConstructionOf(*definition, data->level + 1LL); }
        bool IsUnderConstruction() const { return data->bIsBuilding == 1; }
        bool CanProduce() const { return data->level >= 0 && !IsUnderConstruction(); }
    };
    /// Always false.
    bool Refuse(BuildingOperationRecord record);
    void Record(const std::string& id, const std::string& templateId, std::span<const ResourceAmount> amounts = {},
                int xp = 0);
    void Record(const BuildingDynamicModel& data, const ResourceAmount& amount, int xp = 0);

    // These record why they give nothing.
    Building Find(const std::string& id);
    Building FindIdle(const std::string& id, int targetLevel);
    Building FindUnderConstruction(const std::string& id);
    std::optional<Construction> CheckCreation(const std::string& id, const std::string& templateId);
    bool CheckMainBuilding(const std::string& id, const std::string& templateId, int level, bool isNew);

    std::vector<Building> AllBuildings() const;
    bool CanPay(const Construction& construction) const;
    bool LacksWorker(const std::string& templateId);
    int PremiumPrice(const Construction& construction) const;
    void Register(const std::string& id, const std::string& templateId);
    void EndConstruction(const Building& building);
    double ProducedSince(const Building& building, int time) const;
    void Accrue(const Building& building, double due, int produced);

    // By template id, by instance id, and the number of instances by template id.
    OrderedMap<std::string, Template> buildings_templates;
    OrderedMap<std::string, Data> buildings_data;
    OrderedMap<std::string, int> buildings_type_quantities;
    int _time = 0;
};

} // namespace Velkaro::Core
