/*
 * Keeps the templates, the instances and the number of instances per template, and answers the
 * questions that decide whether a building may be built. The counts follow the instances: adding
 * one raises its template's count, and clearing the instances clears the counts. The main
 * building's level, the count and the stock each gate construction through a test of their own.
 * Outcomes go into lastOperation, a single slot that the next refusal or record replaces, so a
 * caller has to read it before the next operation.
 */
#include "rules/buildings/buildings_controller.h"

#include "engine/reflect/type.h"
#include "rules/error_codes.h"
#include "rules/saturate.h"

namespace Velkaro::Core {
namespace {

/// Two costs in one resource count together.
bool Covers(const Construction& construction, auto holds) {
    const auto& [first, second] = construction.costs;
    // With 100 held, costs of 60 and 50 in one resource pass singly, but their sum of 110 fails.
    return holds(first.resource, first.amount) && holds(second.resource, second.amount) &&
           (first.resource != second.resource || holds(first.resource, SaturatedSum(first.amount, second.amount)));
}

} // namespace

void BuildingsController::Init(std::string_view buildingsJson) {
    for (BuildingStaticModel& definition : FromJson<std::vector<BuildingStaticModel>>(Json::Parse(buildingsJson))) {
        // Reads the id before the next line moves the definition away.
        buildings_type_quantities[definition.id] = 0;
        SetTemplates({std::make_shared<BuildingStaticModel>(std::move(definition))});
    }
}

// Null entries are skipped, and a template with a known id replaces the earlier one. The counts
// aren't touched.
void BuildingsController::SetTemplates(const std::vector<Template>& templates) {
    for (const Template& definition : templates)
        if (definition)
            buildings_templates[definition->id] = definition;
}

// The count rises only if emplace really inserted, so a repeated id isn't counted twice.
void BuildingsController::SetData(const std::vector<Data>& buildings) {
    for (const Data& data : buildings)
        if (data && buildings_data.emplace(data->id, data).second)
            ++buildings_type_quantities[data->templateId];
}

void BuildingsController::Clear() {
    ClearData();
    ClearTemplates();
}

void BuildingsController::ClearData() {
    buildings_data.clear();
    buildings_type_quantities.clear();
}

std::string BuildingsController::TemplatesList() const {
    std::string list = "[";
    for (const auto& [id, definition] : buildings_templates)
        list += id + ",";
    return list + "]";
}

// Only unaccented Latin letters count: "b12" is valid, while "12_3" and an empty id aren't.
bool BuildingsController::IsValidId(const std::string& id) const {
    return std::ranges::any_of(id, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Adds up the storage of the buildings that produce this worker. A level beyond the storage list
// uses its last entry: with storage 1 and 2, level 5 adds 2. Level -1 or an empty list gives a
// negative index and adds nothing.
int BuildingsController::CalculateWorkerCapacity(const std::string& workerId) const {
    std::int64_t capacity = 0;
    for (const Building& building : AllBuildings()) {
        const std::vector<int>& storage = building.definition->resource_storage;
        const int level = std::min(building.data->level, int(storage.size()) - 1);
        if (level >= 0 && AtLevel(building.definition->resource_produced, level) == workerId)
            capacity += storage[level];
    }
    return Saturate(capacity);
}

// Derived from the running constructions, one worker for each, and not from the stock of free
// workers.
int BuildingsController::CalculateWorkersInUse(const std::string& workerId) const {
    return int(std::ranges::count_if(AllBuildings(), [&](const Building& building) {
        return building.IsUnderConstruction() && building.definition->worker_required == workerId;
    }));
}

// The stock alone gives the answer unless recording is on. Then 2 in use against a capacity of 2
// is refused even if the stock still shows a free worker.
bool BuildingsController::IsWorkerAvailable(const std::string& workerId, bool recordOperation) {
    const int freeWorkers = resources->Get(workerId);
    if (recordOperation) {
        const int inUse = CalculateWorkersInUse(workerId);
        const int capacity = CalculateWorkerCapacity(workerId);
        if (inUse >= capacity)
            return Refuse(GenerateAllWorkersUsedError(inUse, capacity, freeWorkers));
    }
    return freeWorkers > 0;
}

// False for a missing template as well, so it doesn't prove that the template exists.
bool BuildingsController::RequiresWorker(const std::string& templateId) const {
    const Template definition = GetTemplate(templateId);
    return definition && definition->worker_required != NoResource;
}

int BuildingsController::GetMainBuildingRequirement(const std::string& templateId, int level) const {
    const Template definition = GetTemplate(templateId);
    return definition ? AtLevel(definition->main_building_requeriment, level) : 0;
}

// During its first construction the main building is at level -1, so even a requirement of 0 isn't
// met.
bool BuildingsController::CanBeBuiltByLevel(const std::string& templateId, int level) const {
    const Data main = GetData(main_building_id);
    return main && main->level >= GetMainBuildingRequirement(templateId, level);
}

// Strictly below the limit, as the building to be added isn't counted yet: with a limit of 2, one
// existing instance passes and two don't.
bool BuildingsController::CanBeBuiltByQuantity(const std::string& templateId) const {
    const Data main = GetData(main_building_id);
    const Template definition = GetTemplate(templateId);
    return main && definition && QuantityOf(templateId) < AtLevel(definition->max_per_main_building_level, main->level);
}

bool BuildingsController::CanBeBuiltByResources(const std::string& templateId, int level) const {
    const Template definition = GetTemplate(templateId);
    const std::optional<Construction> construction = definition ? ConstructionOf(*definition, level) : std::nullopt;
    return construction && Covers(*construction, [this](const std::string& resource, int amount) {
               return resources->Get(resource) >= amount;
           });
}

bool BuildingsController::HasEnoughResources(const std::string& resource, int amount) const {
    return resource == NoResource || resources->Get(resource) >= amount;
}

// Goes through HasEnoughResources, so an unused cost slot passes whatever the stock.
bool BuildingsController::CanPay(const Construction& construction) const {
    return Covers(construction,
                  [this](const std::string& resource, int amount) { return HasEnoughResources(resource, amount); });
}

// Replaces the last record whether or not the caller records, so the reason for a nested refusal
// reaches the outermost caller.
bool BuildingsController::Refuse(BuildingOperationRecord record) {
    lastOperation = std::move(record);
    return false;
}

// Builds a fresh success record, so nothing of the previous one remains. Names and amounts go into
// two lists that match by position.
void BuildingsController::Record(const std::string& id, const std::string& templateId,
                                 std::span<const ResourceAmount> amounts, int xp) {
    BuildingOperationRecord record{{_time, true, {}, ErrorCodes::BuildingsNone}, id, templateId, {}, {}, xp};
    for (const auto& [resource, amount] : amounts) {
        record.resources.push_back(resource);
        record.amounts.push_back(amount);
    }
    lastOperation = std::move(record);
}

// The one-element span points at the caller's amount, which lives until the call returns.
void BuildingsController::Record(const BuildingDynamicModel& data, const ResourceAmount& amount, int xp) {
    Record(data.id, data.templateId, {&amount, 1}, xp);
}

// With a missing template the pair still holds the data, so callers must test the Building as a
// whole before using it.
BuildingsController::Building BuildingsController::Find(const std::string& id) {
    const Data data = GetData(id);
    const Template definition = data ? GetTemplate(data->templateId) : nullptr;
    if (!definition)
        Refuse(data ? GenerateMissingTemplateError(data->templateId, _time) : GenerateMissingDataError(id, _time));
    return {data, definition};
}

// Instances whose template is missing are left out, so both pointers can be dereferenced. The list
// is a copy, but its pointers lead to the live records.
std::vector<BuildingsController::Building> BuildingsController::AllBuildings() const {
    std::vector<Building> buildings;
    for (const auto& [id, data] : buildings_data)
        if (Template definition = GetTemplate(data->templateId))
            buildings.push_back({data, std::move(definition)});
    return buildings;
}

} // namespace Velkaro::Core
