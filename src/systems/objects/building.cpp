/*
 * Answers what a building costs, yields or needs at a given level by reading per-level tables of
 * its template. The lookups share one helper that clamps the level into the table, so a level past
 * the end gets the last entry. A missing template or an empty table gives 0 or "none".
 */
#include "systems/objects/building.h"

#include <algorithm>

namespace Velkaro::Core {
namespace {

// With {10, 20, 30}, index 5 gives 30 and index -1 gives 10. Negatives are raised to 0 before the
// cast, since as unsigned they would become huge and pick the last entry.
template <class T>
T At(const std::vector<T>& values, int index, T fallback) {
    // Must come first: size() - 1 would wrap around on an empty table.
    if (values.empty())
        return fallback;
    return values[std::clamp<std::size_t>(std::size_t(std::max(index, 0)), 0, values.size() - 1)];
}

} // namespace

void Building::Init(Template buildingTemplate, Data data) {
    _template = std::move(buildingTemplate);
    _data = std::move(data);
}

int Building::GetBuildDuration(int level) const {
    return _template ? At(_template->build_duration, level, 0) : 0;
}

int Building::GetExperienceReward(int level) const {
    return _template ? At(_template->experience_reward, level, 0) : 0;
}

int Building::GetMainBuildingRequirement(int level) const {
    return _template ? At(_template->main_building_requeriment, level, 0) : 0;
}

int Building::GetMaxPerMainBuildingLevel(int mainBuildingLevel) const {
    return _template ? At(_template->max_per_main_building_level, mainBuildingLevel, 0) : 0;
}

std::string Building::GetResourceProduced(int level) const {
    return _template ? At<std::string>(_template->resource_produced, level, "none") : "none";
}

int Building::GetResourceProduction(int level) const {
    return _template ? At(_template->resource_production, level, 0) : 0;
}

int Building::GetResourceStorage(int level) const {
    return _template ? At(_template->resource_storage, level, 0) : 0;
}

int Building::GetBoostCost(int level) const {
    return _template ? At(_template->boost_cost, level, 0) : 0;
}

std::string Building::GetBuildResource(int level, int resourceIndex) const {
    if (!_template || resourceIndex < 0 || resourceIndex > 1)
        return "none";
    // The type is spelled out because the literal fallback would otherwise conflict with
    // std::string in deduction.
    return At<std::string>(resourceIndex == 0 ? _template->build_resource_1 : _template->build_resource_2, level,
                           "none");
}

int Building::GetBuildCost(int level, int resourceIndex) const {
    if (!_template || resourceIndex < 0 || resourceIndex > 1)
        return 0;
    return At(resourceIndex == 0 ? _template->build_cost_1 : _template->build_cost_2, level, 0);
}

} // namespace Velkaro::Core
