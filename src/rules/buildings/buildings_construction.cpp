/*
 * Creates, upgrades, finishes, cancels and destroys buildings, and answers how long a construction
 * still runs and what it costs in premium currency. An operation looks up the instance and its
 * template, refuses on the first failing check, and only then changes the stock, the workers and
 * the instance in place. Creation registers an instance at level -1 and hands it to the build
 * step, which takes it to level 0. A running construction is bIsBuilding equal to 1 plus
 * startBuildTime; a timed one ends only when a caller asks. Nested calls pass false for
 * recordOperation, so the outer record stands unless a nested step refuses.
 */
#include "rules/buildings/buildings_controller.h"
#include "rules/saturate.h"

namespace Velkaro::Core {
namespace {

// Also true for a building that already stands at its highest level, whatever the target: with a
// highest level of 3 and the building at 3, a target of 2 counts as past it too.
bool IsPastHighestLevel(const BuildingStaticModel& definition, const BuildingDynamicModel& data, int targetLevel) {
    return targetLevel > HighestLevel(definition) || data.level >= HighestLevel(definition);
}

// Sums in 64 bits so that a late start plus a long duration can't overflow before the result is
// narrowed to int. Overdue time stays negative, which the completion check relies on: start 100
// and duration 60 give 30 at 130, 0 at 160 and -1 at 161.
int SecondsLeft(const BuildingDynamicModel& data, int duration, int now) {
    return Saturate(std::int64_t(data.startBuildTime) + duration - now);
}

// Lets the time and price queries answer for a level outside the definition: with a highest level
// of 3, level 7 counts as 3 and level -2 as 0.
int ClampLevel(const BuildingStaticModel& definition, int level) {
    return std::max(0, std::min(level, HighestLevel(definition)));
}

} // namespace

// The quantity limit is checked before Register, which raises the template's count. BuildInternal
// checks the main building again but leaves the quantity out, because with a limit of 1 the new
// instance would count against itself.
bool BuildingsController::CreateInternal(const std::string& id, const std::string& templateId, bool spendResources,
                                         bool recordOperation) {
    const std::optional<Construction> construction = CheckCreation(id, templateId);
    if (!construction)
        return false;
    if (spendResources && !CanPay(*construction))
        return Refuse(GenerateNoResourcesError(id, templateId, _time));
    if (LacksWorker(templateId))
        return Refuse(GenerateWorkerNotAvailableError(id, templateId, _time));

    Register(id, templateId);
    // Written before the build, so that a refusal inside BuildInternal replaces it instead of
    // being hidden by it.
    if (recordOperation)
        Record(id, templateId, construction->costs);
    return BuildInternal(id, 0, spendResources, false);
}

bool BuildingsController::CreateInstantlyInternal(const std::string& id, const std::string& templateId,
                                                  bool spendResources, bool recordOperation) {
    if (!CheckCreation(id, templateId))
        return false;
    // The premium is only compared here; BuildInstantlyInternal does the spending, so taking it
    // here as well would charge twice. No free worker is asked for, since that method lends one.
    const int cost = CalculateCreatePremiumCostInternal(templateId, false);
    if (spendResources && resources->GetPremium() < cost)
        return Refuse(GenerateNoResourcesError(id, templateId, _time));

    Register(id, templateId);
    if (recordOperation)
        Record(*GetData(id), {resources->GetPremiumId(), cost});
    return BuildInstantlyInternal(id, 0, spendResources, false);
}

bool BuildingsController::BuildInternal(const std::string& id, int level, bool spendResources, bool recordOperation) {
    const Building building = FindIdle(id, level);
    if (!building)
        return false;
    BuildingDynamicModel& data = *building.data;
    const BuildingStaticModel& definition = *building.definition;

    // With three durations, level 3 has none and is reported as the maximum reached, while level
    // -1 or a negative duration is an invalid definition. The test for a negative level must come
    // first, as it also keeps the index in range.
    const bool hasDuration = level < std::ssize(definition.build_duration);
    if (level < 0 || (hasDuration && definition.build_duration[level] < 0))
        return Refuse(GenerateInvalidDefinitionError(data.id, data.templateId, _time));
    if (!hasDuration || IsPastHighestLevel(definition, data, level))
        return Refuse(GenerateMaxLevelReachedError(data.id, data.templateId, _time));
    const std::optional<Construction> construction = ConstructionOf(definition, level);
    // Finishing and cancelling read the level after the instance's current one, not the requested
    // level, so that entry must exist too; otherwise the started construction could be neither
    // finished nor cancelled.
    if (!construction || !building.NextConstruction())
        return Refuse(GenerateInvalidDefinitionError(data.id, data.templateId, _time));
    if (LacksWorker(data.templateId))
        return Refuse(GenerateWorkerNotAvailableError(data.id, data.templateId, _time));
    if (spendResources && !CanPay(*construction))
        return Refuse(GenerateNoResourcesError(data.id, data.templateId, _time));

    if (RequiresWorker(data.templateId))
        UseWorker(definition.worker_required);
    // One span serves both the spending and the record, so the record lists just what was taken:
    // it is empty when spendResources is false.
    const std::span paid(construction->costs.data(), spendResources ? construction->costs.size() : 0);
    for (const auto& [resource, amount] : paid)
        if (resource != NoResource)
            resources->Spend(resource, amount);
    data.bIsBuilding = 1;
    data.startBuildTime = _time;
    data.lastProductionTime = _time;
    // Runs after the flag is set, because a boost ends on meeting a construction.
    UpdateBoostStateInternal(id, false);

    if (recordOperation)
        Record(id, data.templateId, paid);
    // A duration of 0 is finished within the same call: if the requested level is the instance's
    // next one, SecondsLeft gives _time + 0 - _time = 0, which FinishBuildInternal accepts. For a
    // longer duration, true means started, not finished.
    return construction->duration != 0 || FinishBuildInternal(id, false);
}

// Runs the normal build without charging its costs, completes it on the spot and takes the premium
// price last. The price is checked up front but spent after the start, so a refused build costs
// nothing.
bool BuildingsController::BuildInstantlyInternal(const std::string& id, int level, bool spendResources,
                                                 bool recordOperation) {
    const Building building = FindIdle(id, level);
    if (!building)
        return false;
    BuildingDynamicModel& data = *building.data;
    const BuildingStaticModel& definition = *building.definition;

    // A negative level skips this test, so that it isn't reported as the maximum reached;
    // BuildInternal orders its checks to the same effect.
    if (level >= 0 && IsPastHighestLevel(definition, data, level))
        return Refuse(GenerateMaxLevelReachedError(data.id, data.templateId, _time));
    const std::optional<Construction> construction = ConstructionOf(definition, level);
    if (!construction || construction->duration < 0)
        return Refuse(GenerateInvalidDefinitionError(data.id, data.templateId, _time));
    const int cost = CalculateBuildPremiumCostInternal(id, level, false);
    if (spendResources && resources->GetPremium() < cost)
        return Refuse(GenerateNoResourcesError(data.id, data.templateId, _time));

    // The construction borrows a worker, who is gone again afterwards.
    const bool requiresWorker = RequiresWorker(data.templateId);
    // The count is remembered and set back rather than lowered by one, since BuildInternal may or
    // may not return the worker itself. From 2 free workers, a timed build goes to 3 and then 2,
    // while one of duration 0 goes to 3, 2 and 3; both end at 2. With 0 free, the loan is what
    // lets LacksWorker pass.
    const int freeWorkers = resources->Get(definition.worker_required);
    if (requiresWorker)
        FreeWorker(definition.worker_required);
    // BuildInternal can return false with the construction running: if the requested level has
    // duration 0 but the instance's next level has 60, its own finish is refused. That still
    // counts as started here.
    const bool started = BuildInternal(id, level, false, false) || building.IsUnderConstruction();
    // Comes before the early return, so that a refused build gives the loan back too.
    if (requiresWorker)
        resources->Set(definition.worker_required, freeWorkers);
    if (!started)
        return false;

    // A build of duration 0 has already raised the level inside BuildInternal, and this test keeps
    // it from rising twice. EndConstruction isn't used, because it would free a worker on top of
    // the restored count.
    if (building.IsUnderConstruction()) {
        data.bIsBuilding = 0;
        ++data.level;
    }
    if (spendResources)
        resources->Spend(resources->GetPremiumId(), cost);
    UpdateBoostStateInternal(id, false);
    // The level has risen by now, so the experience is that of the level just reached.
    if (recordOperation)
        Record(data, {resources->GetPremiumId(), spendResources ? cost : 0},
               AtLevel(definition.experience_reward, data.level));
    return true;
}

bool BuildingsController::FinishBuildInternal(const std::string& id, bool recordOperation) {
    const Building building = FindUnderConstruction(id);
    if (!building)
        return false;
    // Taken before the level rises, because NextConstruction looks one above the current level:
    // from level 1 it gives the experience of level 2, but read after the increment it would give
    // that of level 3.
    const Construction construction = building.NextConstruction().value();
    if (SecondsLeft(*building.data, construction.duration, _time) > 0)
        return Refuse(GenerateInvalidOperationError(building.data->id, building.data->templateId, _time));

    EndConstruction(building);
    ++building.data->level;
    if (recordOperation)
        Record(id, building.data->templateId, {}, construction.experience);
    return true;
}

// Charges for the remaining seconds only: with a duration of 600 and 450 elapsed, 150 are
// converted. Unlike the instant build, this ends a construction that has held its worker, whom
// EndConstruction frees.
bool BuildingsController::FinishBuildInstantlyInternal(const std::string& id, bool spendResources,
                                                       bool recordOperation) {
    const Building building = FindUnderConstruction(id);
    if (!building)
        return false;
    BuildingDynamicModel& data = *building.data;
    const Construction construction = building.NextConstruction().value();
    if (construction.duration < 0)
        return Refuse(GenerateInvalidDefinitionError(data.id, data.templateId, _time));
    const int cost =
        resources->CalculateConversionToPremium(TimeResource, SecondsLeft(data, construction.duration, _time));
    if (spendResources && resources->GetPremium() < cost)
        return Refuse(GenerateNoResourcesError(data.id, data.templateId, _time));

    if (spendResources)
        resources->Spend(resources->GetPremiumId(), cost);
    EndConstruction(building);
    ++data.level;
    if (recordOperation)
        Record(data, {resources->GetPremiumId(), cost}, construction.experience);
    return true;
}

// The level doesn't change during a construction, so NextConstruction still names the costs to
// give back, and an upgrade cancelled at level 2 leaves the building at 2.
bool BuildingsController::CancelBuildInternal(const std::string& id, bool recordOperation) {
    const Building building = FindUnderConstruction(id);
    if (!building)
        return false;
    const Construction construction = building.NextConstruction().value();
    for (const auto& [resource, amount] : construction.costs)
        resources->Store(resource, amount);
    EndConstruction(building);
    if (recordOperation)
        Record(id, building.data->templateId, construction.costs);
    // Level -1 means the first construction never ended, so the instance goes, along with its
    // place in the template's count. Passing false keeps the cancellation as the last record.
    return building.data->level >= 0 || DestroyInternal(id, false);
}

bool BuildingsController::DestroyInternal(const std::string& id, bool recordOperation) {
    // This shared pointer keeps the instance alive after RemoveData, for the count and the record
    // below.
    const Data data = GetData(id);
    if (!data)
        return Refuse(GenerateMissingDataError(id, _time));
    RemoveData(id);
    --buildings_type_quantities[data->templateId];
    if (recordOperation)
        Record(data->id, data->templateId);
    return true;
}

// Only compares times; the building stays under construction until it is finished. A record is
// written when the answer is no, while a true result leaves lastOperation as it was.
bool BuildingsController::CheckBuildCompletionInternal(const std::string& id, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return false;
    const std::optional<Construction> construction = building.NextConstruction();
    const bool done = construction && SecondsLeft(*building.data, construction->duration, _time) < 0;
    if (!done && recordOperation)
        Record(id, building.data->templateId);
    return done;
}

// Measures from startBuildTime with the duration of the clamped level. An overdue building gives
// 0, so that -1 is left to mean a refusal.
int BuildingsController::CalculateBuildRemainingTimeInternal(const std::string& id, int level, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return -1;
    const int duration = AtLevel(building.definition->build_duration, ClampLevel(*building.definition, level));
    const int remaining = SecondsLeft(*building.data, duration, _time);
    if (remaining >= 0 && recordOperation)
        Record(id, building.data->templateId);
    return std::max(remaining, 0);
}

// Prices level 0 from the template alone, so it works before an instance exists; for the same
// reason the record carries an empty instance id.
int BuildingsController::CalculateCreatePremiumCostInternal(const std::string& templateId, bool recordOperation) {
    const Template definition = GetTemplate(templateId);
    const std::optional<Construction> construction = definition ? ConstructionOf(*definition, 0) : std::nullopt;
    if (!construction) {
        Refuse(definition ? GenerateInvalidDefinitionError({}, templateId, _time)
                          : GenerateMissingTemplateError(templateId, _time));
        return -1;
    }
    const int price = PremiumPrice(*construction);
    if (recordOperation)
        Record({}, templateId);
    return price;
}

// A level out of range is clamped and priced, not refused: with a highest level of 3, level 9
// costs what level 3 does. A caller that needs the limit enforced must check it first, as
// BuildInstantlyInternal does.
int BuildingsController::CalculateBuildPremiumCostInternal(const std::string& id, int level, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return -1;
    const auto construction = ConstructionOf(*building.definition, ClampLevel(*building.definition, level));
    if (!construction) {
        Refuse(GenerateInvalidDefinitionError(building.data->id, building.data->templateId, _time));
        return -1;
    }
    const int price = PremiumPrice(*construction);
    if (recordOperation)
        Record(id, building.data->templateId);
    return price;
}

// Find runs first, so the remaining time can't be the -1 of a refusal when it is converted.
int BuildingsController::CalculateFinishPremiumCostInternal(const std::string& id, int level, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return -1;
    const int price =
        resources->CalculateConversionToPremium(TimeResource, CalculateBuildRemainingTimeInternal(id, level, false));
    if (recordOperation)
        Record(id, building.data->templateId);
    return price;
}

// The flag is tested before Find, so a building under construction is refused for its state even
// if its template is missing. An empty Building reads as false.
BuildingsController::Building BuildingsController::FindIdle(const std::string& id, int targetLevel) {
    if (const Data data = GetData(id); data && data->bIsBuilding == 1) {
        Refuse(GenerateInvalidStateError(data->id, data->templateId));
        return {};
    }
    const Building building = Find(id);
    return building && CheckMainBuilding(id, building.data->templateId, targetLevel, false) ? building : Building();
}

// A result that reads as true is under construction and has a next level, which the callers'
// unchecked value() depends on. When Find fails, its result is passed on as it is, since the
// reason is already recorded.
BuildingsController::Building BuildingsController::FindUnderConstruction(const std::string& id) {
    const Building building = Find(id);
    if (!building || (building.IsUnderConstruction() && building.NextConstruction()))
        return building;
    const BuildingDynamicModel& data = *building.data;
    Refuse(building.IsUnderConstruction() ? GenerateInvalidDefinitionError(data.id, data.templateId, _time)
                                          : GenerateInvalidStateError(data.id, data.templateId));
    return {};
}

// The first failing test decides the recorded reason. A refusal by CheckMainBuilding falls through
// to the empty result without another Refuse, which would overwrite that reason.
std::optional<Construction> BuildingsController::CheckCreation(const std::string& id, const std::string& templateId) {
    const Template definition = GetTemplate(templateId);
    if (!IsValidId(id)) {
        Refuse(GenerateInvalidIdError(id));
    } else if (!IsIdAvailable(id)) {
        Refuse(GenerateIdUsedError(id));
    } else if (!definition) {
        Refuse(GenerateMissingTemplateError(templateId, _time));
    } else if (CheckMainBuilding(id, templateId, 0, true)) {
        if (auto construction = ConstructionOf(*definition, 0); construction && construction->duration >= 0)
            return construction;
        Refuse(GenerateInvalidDefinitionError(id, templateId, _time));
    }
    return std::nullopt;
}

// The main building is recognised by its instance id and passes at once; otherwise it could never
// be created, as the next check wants it to exist.
bool BuildingsController::CheckMainBuilding(const std::string& id, const std::string& templateId, int level,
                                            bool isNew) {
    if (id == main_building_id)
        return true;
    if (!GetData(main_building_id))
        return Refuse(GenerateMissingMainBuildingError(id, templateId, _time));
    if (isNew && !CanBeBuiltByQuantity(templateId))
        return Refuse(GenerateMaxQuantityReachedError(id, templateId, _time));
    if (!CanBeBuiltByLevel(templateId, level))
        return Refuse(GenerateInvalidMainBuildingLevelError(id, templateId, _time));
    return true;
}

// RequiresWorker is true only if the template exists, so the pointer can be dereferenced.
// Availability is asked without recording, which leaves the reason for a refusal to the caller.
bool BuildingsController::LacksWorker(const std::string& templateId) {
    return RequiresWorker(templateId) && !IsWorkerAvailable(GetTemplate(templateId)->worker_required);
}

// Converts the time and both cost slots separately and adds them with saturation, so that a huge
// price can't wrap round to a low one.
int BuildingsController::PremiumPrice(const Construction& construction) const {
    const auto& [first, second] = construction.costs;
    return SaturatedSum(resources->CalculateConversionToPremium(TimeResource, construction.duration),
                        resources->CalculateConversionToPremium(first.resource, first.amount),
                        resources->CalculateConversionToPremium(second.resource, second.amount));
}

// Level -1 marks a building whose first construction hasn't ended, which makes 0 its next level.
// SetData skips an id in use, so CheckCreation has to rule that out beforehand.
void BuildingsController::Register(const std::string& id, const std::string& templateId) {
    SetData({std::make_shared<BuildingDynamicModel>(BuildingDynamicModel{id, templateId, -1})});
}

// Leaves the level alone, so that cancelling can share it; the finishing methods raise it
// themselves.
void BuildingsController::EndConstruction(const Building& building) {
    building.data->bIsBuilding = 0;
    building.data->lastProductionTime = _time;
    if (RequiresWorker(building.data->templateId))
        FreeWorker(building.definition->worker_required);
}

} // namespace Velkaro::Core
