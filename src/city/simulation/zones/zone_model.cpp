/*
 * Works out tier, build time and progress from the level and the static lists on each call. No
 * tier is stored, so a new level shows in them at once.
 */
#include "city/simulation/zones/zone_model.h"

#include "city/simulation/attributes/attribute_inputs.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {

using Core::ArrayUtils::SafeGet;

ZoneModel::ZoneModel(std::shared_ptr<const ZoneStaticModel> staticModel, int instanceIndex, std::string uniqueId)
    : _staticModel(std::move(staticModel)), _uniqueId(std::move(uniqueId)), _instanceIndex(instanceIndex) {}

void ZoneModel::SetLevel(int level) {
    _level = level;
    AttributeInputs::Changed();
}

// Finds the first tier whose last level is not below the current one. With last levels {5, 10},
// level 5 is in tier 0 and level 6 in tier 1; a level above 10 gives 2, one past the list.
int ZoneModel::Tier() const {
    const std::vector<int>& lastLevels = _staticModel->maxLevelByTier;
    const auto tier = std::ranges::find_if(lastLevels, [this](int lastLevel) { return lastLevel >= _level; });
    return static_cast<int>(tier - lastLevels.begin());
}

int ZoneModel::MaxLevel() const {
    return _staticModel->maxLevelByTier.empty() ? 0 : _staticModel->maxLevelByTier.back();
}

int ZoneModel::LevelToNextTier() const {
    return IsAtMaxLevel() ? _level : SafeGet(_staticModel->maxLevelByTier, Tier()) + 1;
}

int ZoneModel::MinLevelInTier() const {
    const int tier = Tier();
    return tier == 0 ? 0 : _staticModel->maxLevelByTier[tier - 1] + 1;
}

// With {5, 10}, level 8 gives (8 - 6) / (11 - 6 - 1) = 0.5. Level 10 needs the early return, as
// LevelToNextTier() is then 10 and the quotient would be 4/3; a tier of one level has 0 steps to
// divide by.
float ZoneModel::LevelingProgress() const {
    const int steps = LevelToNextTier() - MinLevelInTier() - 1;
    if (IsAtMaxLevel() || steps == 0)
        return 1;
    return static_cast<float>(_level - MinLevelInTier()) / static_cast<float>(steps);
}

// The level rises only when a build ends, so the index holds still while one runs. In the last
// tier it lies past the tiers, hence SafeGet.
int ZoneModel::TotalBuildingTime() const {
    return SafeGet(_staticModel->buildProduction, NextTier());
}

float ZoneModel::RemainingBuildingTime() const {
    return std::max(0.0f, static_cast<float>(TotalBuildingTime()) - _buildingTime);
}

float ZoneModel::BuildingProgress() const {
    const int total = TotalBuildingTime();
    return total > 0 ? _buildingTime / static_cast<float>(total) : 1;
}

} // namespace Velkaro::Kelm
