#pragma once

#include "engine/container/container.h"
#include "model/data_warehouse.h"
#include "rules/buildings/building_models.h"

namespace Velkaro::Core {

/// A building of the player: its template, and the very record that the dynamic model and the rules share.
class Building {
public:
    using Template = std::shared_ptr<BuildingStaticModel>;
    using Data = std::shared_ptr<BuildingDynamicModel>;
    using Factory = Engine::Factory<Building, Template, Data>;

    Building(Template buildingTemplate, Data data) { Init(std::move(buildingTemplate), std::move(data)); }
    virtual ~Building() = default;

    virtual void Init(Template buildingTemplate, Data data);

    const Template& GetTemplate() const { return _template; }
    const Data& GetData() const { return _data; }

    const std::string& Id() const { return _data->id; }
    /// Empty without a template.
    std::string TemplateId() const { return _template ? _template->id : std::string(); }
    int Level() const { return _data->level; }
    int StoredResources() const { return _data->storedResources; }
    int LastProductionTime() const { return _data->lastProductionTime; }
    int StartBuildTime() const { return _data->startBuildTime; }
    int BoostStartTime() const { return _data->boostStartTime; }
    bool IsBuilding() const { return _data->bIsBuilding != 0; }
    bool IsBoosted() const { return _data->bIsBoosted != 0; }

    // From the template; empty or 0 without one.
    std::string Name() const { return _template ? _template->name : std::string(); }
    int Width() const { return _template ? _template->width : 0; }
    int Height() const { return _template ? _template->height : 0; }
    std::string Category() const { return _template ? _template->category : std::string(); }
    std::string WorkerRequired() const { return _template ? _template->worker_required : std::string(); }
    int BoostDuration() const { return _template ? _template->boost_duration : 0; }
    double BoostFactor() const { return _template ? _template->boost_factor : 0; }
    int MaxLevel() const { return _template ? int(_template->build_duration.size()) - 1 : -1; }

    // By level, clamped into the table; 0 or "none" for an empty one.
    int GetBuildDuration(int level) const;
    int GetExperienceReward(int level) const;
    int GetMainBuildingRequirement(int level) const;
    /// By the main building's level.
    int GetMaxPerMainBuildingLevel(int mainBuildingLevel) const;
    std::string GetResourceProduced(int level) const;
    int GetResourceProduction(int level) const;
    int GetResourceStorage(int level) const;
    int GetBoostCost(int level) const;
    /// Index 0 or 1; any other gives "none" and 0.
    std::string GetBuildResource(int level, int resourceIndex) const;
    int GetBuildCost(int level, int resourceIndex) const;

private:
    Template _template;
    Data _data;
};

class BuildingWarehouse : public DataWarehouse<Building> {};

} // namespace Velkaro::Core
