/*
 * Reads and raises the player's statistics by id. Each public call goes through `FindRecord`,
 * which asks the warehouse first and the game's dynamic model second. The record is shared, so an
 * added amount is visible to whoever else holds it. The two injected members must be set before
 * any call.
 */
#include "model/statistics/statistics_system.h"

#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "rules/saturate.h"

namespace Velkaro::Core {

void StatisticsSystem::Describe(Type<StatisticsSystem>& type) {
    type.Inject<&StatisticsSystem::_statisticsWarehouse>();
    type.Inject<&StatisticsSystem::_gameDynamicModel>();
}

// Even an amount of 0 throws for an unknown id, since the lookup comes first.
void StatisticsSystem::AddProgress(const std::string& id, int amount) {
    const auto record = FindRecord(id);
    if (!record)
        throw Error("No statistic found with id {}. Make sure it's being created by the server and loaded in the game "
                    "dynamic model during login/register.",
                    id);
    // Clamping comes before the sum: with 10 stored, -3 leaves 10 and 5 makes 15. A plain `+`
    // could overflow, which is undefined for a signed integer.
    record->int_value = SaturatedSum(record->int_value, std::max(amount, 0));
}

int StatisticsSystem::GetProgressValue(const std::string& id, int fallback) const {
    const auto record = FindRecord(id);
    return record ? record->int_value : fallback;
}

// The fallback stands in for a missing record only; a record whose text is empty gives the empty
// text.
std::string StatisticsSystem::GetProgressMessage(const std::string& id, const std::string& fallback) const {
    const auto record = FindRecord(id);
    return record ? record->string_value : fallback;
}

// The result can be null, so callers test it before use.
std::shared_ptr<StatisticsDynamicModel> StatisticsSystem::FindRecord(const std::string& id) const {
    const auto statistic = _statisticsWarehouse->Find(id);
    return statistic ? statistic->Data() : _gameDynamicModel->GetStatistic(id);
}

void StatisticsSettings::Describe(Type<StatisticsSettings>& type) {
    type.Field<&StatisticsSettings::keys>("keys");
}

// Consumers ask for `IStatisticsProvider`; the factory builds a `Statistic` around an existing
// record.
void DIStatisticsSystemInstaller::InstallBindings(Container& container) {
    container.Bind<StatisticsSystem>().As<IStatisticsProvider>();
    container.BindFactory<Statistic, std::shared_ptr<StatisticsDynamicModel>>();
}

} // namespace Velkaro::Core
