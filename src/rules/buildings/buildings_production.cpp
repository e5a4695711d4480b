/*
 * Works out what a building has produced, stores it, hands it over on collection and starts or
 * ends its paid boosts. Production is computed on demand from timestamps: the time since
 * lastProductionTime is turned into units, cut to the free room, and Accrue then moves that
 * timestamp so that the unpaid remainder stays owed. A boost enters the sums through
 * boostStartTime and the definition's duration; the calculations do not read bIsBoosted. Refusals
 * return before the building's data is changed.
 */
#include "engine/core/math.h"
#include "rules/buildings/buildings_controller.h"
#include "rules/saturate.h"

#include <cmath>
#include <numeric>

// The doubles in this file are computed in the same order as on the server, without any epsilon: their rounding is
// part of what the two agree on.

namespace Velkaro::Core {
namespace {

constexpr double SecondsPerHour = 3600;

// Added in 64 bits, because a late start time plus a long duration could overflow int.
std::int64_t BoostEnd(const BuildingDynamicModel& data, const BuildingStaticModel& definition) {
    return std::int64_t(data.boostStartTime) + definition.boost_duration;
}

} // namespace

// The result keeps its fraction, and is negative when currentTime lies before lastCollectionTime;
// the producing methods test for that. Converting currentTime first makes the subtraction a double
// one, so it can't overflow int. 1800 seconds at 120 an hour give 60.
double BuildingsController::CalculateRegularProduction(double production, int lastCollectionTime, int currentTime) {
    return (double(currentTime) - lastCollectionTime) / SecondsPerHour * production;
}

// Gives only what the boost adds to regular production, hence boostFactor - 1. Take 120 an hour,
// collected at 0, a boost from 600 lasting 1800 with factor 2, and a current time of 3600: the
// overlap runs from 600 to 2400, so 1800 seconds add 60 to the regular 120.
double BuildingsController::CalculateBoostedProduction(double production, int lastCollectionTime, int boostStartTime,
                                                       int boostDuration, double boostFactor, int currentTime) {
    const double end = double(boostStartTime) + boostDuration;
    // Negative when the boost ended before the last collection or starts after currentTime; the
    // next line turns that into 0.
    const double window = std::min<double>(end, currentTime) - std::max(lastCollectionTime, boostStartTime);
    return window > 0 ? (boostFactor - 1) * (window / SecondsPerHour * production) : 0;
}

double BuildingsController::CalculateProduction(double production, int lastCollectionTime, int boostStartTime,
                                                int boostDuration, double boostFactor, int currentTime) {
    return CalculateRegularProduction(production, lastCollectionTime, currentTime) +
           CalculateBoostedProduction(production, lastCollectionTime, boostStartTime, boostDuration, boostFactor,
                                      currentTime);
}

// For buildings that fill their own storage whatever resources already holds, marked by
// produce_when_full. ProduceCombinedResourcesInternal takes the others, and the two refuse each
// other's buildings.
int BuildingsController::ProduceResourcesInternal(const std::string& id, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return 0;
    BuildingDynamicModel& data = *building.data;
    const Production production = building.CurrentProduction();
    if (!building.definition->produce_when_full)
        return Refuse(GenerateInvalidOperationError(data.id, data.templateId, _time));
    if (!building.CanProduce())
        return Refuse(GenerateInvalidStateError(data.id, data.templateId));
    if (production.perHour <= 0)
        return Refuse(GenerateNoProductionError(data.id, data.templateId, _time));

    const double due = ProducedSince(building, data.lastProductionTime);
    // Negated so that a NaN would stop here too, along with zero and negative time.
    if (!(due > 0)) {
        Record(data, {production.resource, 0});
        return 0;
    }
    // With a storage of 500, 480 stored and 35.7 due, the room is 20, so 20 are produced and
    // Accrue carries the other 15.7 as owed time.
    const int room = Saturate(std::int64_t(production.storage) - data.storedResources);
    const int produced = std::min(ToInt(std::floor(due)), room);
    Accrue(building, due, produced);
    UpdateBoostStateInternal(id, false);
    if (recordOperation)
        Record(data, {production.resource, production.perHour});
    return produced;
}

// Here the limit is shared: what lies in the building and what resources already holds count
// together against storage.
int BuildingsController::ProduceCombinedResourcesInternal(const std::string& id, bool recordOperation) {
    const Building building = Find(id);
    if (building.data && !building.CanProduce())
        return Refuse(GenerateInvalidStateError(building.data->id, building.data->templateId));
    if (!building)
        return 0;
    BuildingDynamicModel& data = *building.data;
    const Production production = building.CurrentProduction();
    if (production.perHour <= 0)
        return Refuse(GenerateNoProductionError(data.id, data.templateId, _time));
    if (building.definition->produce_when_full)
        return Refuse(GenerateInvalidOperationError(data.id, data.templateId, _time));

    const double due = ProducedSince(building, data.lastProductionTime);
    if (!(due > 0)) {
        Record(data, {production.resource, production.perHour});
        return 0;
    }
    // A storage of 500 with 100 in the building and 380 in resources leaves room for 20.
    const int room =
        Saturate(std::int64_t(production.storage) - data.storedResources - resources->Get(production.resource));
    const int produced = std::min(ToInt(std::floor(due)), room);
    // When less than a whole unit is due or there is no room, lastProductionTime stays as it is,
    // so the elapsed time goes on counting.
    if (produced > 0)
        Accrue(building, due, produced);
    UpdateBoostStateInternal(id, false);
    if (recordOperation)
        Record(data, {production.resource, produced});
    return produced;
}

// Restarts the clock without producing: whatever the time up to now would have yielded is given
// up.
bool BuildingsController::UpdateLastProductionTimeInternal(const std::string& id, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return false;
    const Production production = building.CurrentProduction();
    if (production.perHour <= 0)
        return Refuse(GenerateNoProductionError(building.data->id, building.data->templateId, _time));

    building.data->lastProductionTime = _time;
    if (recordOperation)
        Record(*building.data, {production.resource, production.perHour});
    return true;
}

int BuildingsController::CollectResourcesInternal(const std::string& id, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return 0;
    const Production production = building.CurrentProduction();
    const int amount = std::exchange(building.data->storedResources, 0);
    // Read before Store below, or the collected amount would be counted twice in the test for a
    // full storage. With a storage of 500, 120 collected and 400 shared make 520, so the clock
    // restarts.
    const int shared = building.definition->produce_when_full ? 0 : resources->Get(production.resource);

    // Time spent full is not produced later.
    if (SaturatedSum(amount, shared) >= production.storage)
        building.data->lastProductionTime = _time;
    resources->Store(production.resource, amount);
    if (recordOperation)
        Record(*building.data, {production.resource, amount});
    return amount;
}

int BuildingsController::RemoveResourcesInternal(const std::string& id, int amount, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return 0;
    // Asking for 50 with 30 stored removes 30, and a negative amount removes nothing.
    const int removed = std::max(0, std::min(building.data->storedResources, amount));
    building.data->storedResources -= removed;
    if (recordOperation)
        Record(*building.data, {building.CurrentProduction().resource, -removed});
    return removed;
}

bool BuildingsController::BoostProductionInternal(const std::string& id, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return false;
    BuildingDynamicModel& data = *building.data;
    // The flag is not cleared by time passing but by UpdateBoostStateInternal, which has to run
    // after a boost has ended before another can be bought.
    if (data.bIsBoosted == 1)
        return Refuse(GenerateInvalidOperationError(data.id, data.templateId, _time));
    if (building.definition->boost_cost.empty())
        return Refuse(GenerateInvalidDefinitionError(data.id, data.templateId, _time));
    const int cost = AtLevel(building.definition->boost_cost, data.level);
    // Checked before anything is written, so a refusal leaves both the building and the premium
    // balance untouched.
    if (resources->GetPremium() < cost)
        return Refuse(GenerateNoResourcesError(data.id, data.templateId, _time));

    data.bIsBoosted = 1;
    data.boostStartTime = _time;
    resources->Spend(resources->GetPremiumId(), cost);
    if (recordOperation)
        Record(data, {resources->GetPremiumId(), cost});
    return true;
}

bool BuildingsController::UpdateBoostStateInternal(const std::string& id, bool recordOperation) {
    const Building building = Find(id);
    if (!building)
        return false;
    BuildingDynamicModel& data = *building.data;
    // The comparison is strict: a boost from 1000 lasting 600 is still on at 1600, with 0 seconds
    // remaining, and goes off at 1601. Construction ends it early.
    if (data.bIsBoosted == 1 && (_time > BoostEnd(data, *building.definition) || building.IsUnderConstruction()))
        data.bIsBoosted = 0;
    if (recordOperation)
        Record(id, data.templateId);
    return data.bIsBoosted == 1;
}

// Derived from the start time and duration alone, without a look at bIsBoosted.
int BuildingsController::CalculateRemainingBoostTime(const std::string& id) {
    const Building building = Find(id);
    return building ? std::max(0, Saturate(BoostEnd(*building.data, *building.definition) - _time)) : 0;
}

// Counts buildings that only store: those with an hourly production of exactly 0 and a level of at
// least 0. Producers' own storage is left out.
int BuildingsController::CalculateMaxCapacity(const std::string& resource) const {
    std::int64_t capacity = 0;
    for (const Building& building : AllBuildings()) {
        const Production production = building.CurrentProduction();
        if (building.data->level >= 0 && production.resource == resource && production.perHour == 0)
            capacity += production.storage;
    }
    return Saturate(capacity);
}

// Unlike the capacity, this includes producers and buildings of any level, but not what resources
// holds.
int BuildingsController::CalculateCurrentAmount(const std::string& resource) const {
    std::int64_t amount = 0;
    for (const Building& building : AllBuildings())
        if (building.CurrentProduction().resource == resource)
            amount += building.data->storedResources;
    return Saturate(amount);
}

// The start is a parameter so that Accrue can try other times than the stored lastProductionTime.
double BuildingsController::ProducedSince(const Building& building, int time) const {
    return CalculateProduction(building.CurrentProduction().perHour, time, building.data->boostStartTime,
                               building.definition->boost_duration, building.definition->boost_factor, _time);
}

// Expects due to be the whole yield since lastProductionTime, computed before this call, because
// the timestamp moves here.
void BuildingsController::Accrue(const Building& building, double due, int produced) {
    BuildingDynamicModel& data = *building.data;
    data.storedResources = SaturatedSum(data.storedResources, produced);

    const double owed = due - produced;
    // At 7 an hour a unit takes 514.3 seconds, rounded up to 515. With 10.5 due and 10 produced,
    // 0.5 is owed, and floor(257.5) keeps 257 seconds on the clock.
    const double owedSeconds = std::floor(owed * std::ceil(SecondsPerHour / building.CurrentProduction().perHour));
    // Not earlier than the old timestamp, or time already paid for would count again.
    std::int64_t earliest = std::max(data.lastProductionTime, ToInt(_time - owedSeconds));

    // Those seconds were counted at the plain rate, rounded up. Under a boost they can be worth more whole units than
    // are owed, and every further call would mint some. Then only the seconds that yield what is owed are kept.
    if (std::floor(ProducedSince(building, int(earliest))) > std::floor(owed)) {
        // Binary search for the first second whose yield is no more than what is owed. It relies
        // on the yield shrinking as the start moves later, and _time itself yields 0. At 7200 an
        // hour without a boost, 100 owed units first keep 100 seconds, worth 200; the search cuts
        // them to 50.
        for (std::int64_t latest = _time; earliest < latest;) {
            // std::midpoint rounds towards its first argument, so middle stays below latest and
            // both branches shrink the range.
            const std::int64_t middle = std::midpoint(earliest, latest);
            if (ProducedSince(building, int(middle)) > owed)
                earliest = middle + 1;
            else
                latest = middle;
        }
    }
    data.lastProductionTime = int(earliest);
}

} // namespace Velkaro::Core
