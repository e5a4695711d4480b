/*
 * Derives the prosperity level from the PROSPERITY resource and a static table of thresholds, and
 * reports when the level changes. Initialization finds the highest level and starts observing the
 * resources. Each change then recomputes the level and compares it with the last one known, which
 * LoadPersistentModel sets from the saved claim.
 */
#include "city/simulation/prosperity/prosperity_system.h"

#include "city/simulation/game/game_static_model.h"
#include "city/simulation/prosperity/prosperity_use_cases.h"
#include "city/simulation/resources/resource.h"
#include "engine/reflect/type.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"

#include <limits>

namespace Velkaro::Kelm {

void ProsperityLevelStaticModel::Describe(Type<ProsperityLevelStaticModel>& type) {
    type.Field<&ProsperityLevelStaticModel::id>("id");
    type.Field<&ProsperityLevelStaticModel::level>("level");
    type.Field<&ProsperityLevelStaticModel::requiredProsperity>("requiredProsperity");
    type.Field<&ProsperityLevelStaticModel::rewards>("rewards");
    type.Field<&ProsperityLevelStaticModel::rewardsAmount>("rewardsAmount");
}

void ProsperityPersistentModel::Describe(Type<ProsperityPersistentModel>& type) {
    type.Field<&ProsperityPersistentModel::lastClaimedProsperityLevel>("lastClaimedProsperityLevel");
}

void ProsperitySystem::Describe(Type<ProsperitySystem>& type) {
    type.Inject<&ProsperitySystem::_gameStaticModel>();
    type.Inject<&ProsperitySystem::_resourcesSystem>();
    type.Inject<&ProsperitySystem::_valueCacheSystem>();
    type.Inject<&ProsperitySystem::_prosperityEventsEmitter>();
}

void ProsperitySystem::InitializeInternal() {
    // Starts again from 0, so a repeated initialization does not keep the maximum of an earlier
    // table. An empty table leaves 0, and the level search then stays at 0.
    _maxLevel = 0;
    for (const auto& row : Core::RecordsOf(_gameStaticModel->prosperity))
        _maxLevel = std::max(_maxLevel, row->level);
    _resourcesSystem->AddObserver(this);
}

void ProsperitySystem::DisposeInternal() {
    _resourcesSystem->RemoveObserver(this);
}

int ProsperitySystem::CurrentProsperity() const {
    // The amount in the value cache is taken off: with 120 in the resource and 20 in the cache,
    // the result is 100.
    return ToInt(_resourcesSystem->Find(eResource::PROSPERITY)->Amount()) - CacheValue();
}

int ProsperitySystem::CacheValue() const {
    return ToInt(_valueCacheSystem->GetValue(EnumName(eResource::PROSPERITY)));
}

int ProsperitySystem::GetProsperityLevelForProsperity(int prosperity) const {
    int level = 0;
    // Climbs one level at a time. With thresholds 10, 25 and 50 for levels 1 to 3, a prosperity of
    // 30 passes 10 and 25, stops at 50 and gives 2. A missing row also ends the climb, so levels
    // above a gap are not reached.
    while (level < _maxLevel) {
        const ProsperityLevelStaticModel* next = GetProsperityLevel(level + 1);
        if (!next || prosperity < next->requiredProsperity)
            break;
        ++level;
    }
    return level;
}

const ProsperityLevelStaticModel* ProsperitySystem::GetProsperityLevel(int level) const {
    for (const auto& [id, row] : _gameStaticModel->prosperity)
        if (row && row->level == level)
            return row.get();
    return nullptr;
}

int ProsperitySystem::RequiredProsperityForNextLevel() const {
    const ProsperityLevelStaticModel* next = GetProsperityLevel(Level() + 1);
    // After the last level there is no next row, and the largest int stands for a threshold out of
    // reach.
    return next ? next->requiredProsperity : std::numeric_limits<int>::max();
}

int ProsperitySystem::ProsperityFloor() const {
    const ProsperityLevelStaticModel* row = GetProsperityLevel(Level());
    // A level without a row, such as a level 0 that the table does not list, has its floor at 0.
    return row ? row->requiredProsperity : 0;
}

void ProsperitySystem::LoadPersistentModel(const std::optional<ProsperityPersistentModel>& model) {
    if (!model)
        return;
    _lastClaimedProsperityLevel = std::max(model->lastClaimedProsperityLevel, BASE_PROSPERITY_CLAIM_LEVEL);
    // Comparison starts from the claimed level. If 4 was claimed and Level() gives 5, the first
    // resource change reports 5.
    _lastLevel = _lastClaimedProsperityLevel;
}

void ProsperitySystem::OnResourceChanged(Prototype::IResourceController&, double) {
    // Stored first: the report may change a resource in its turn.
    const int level = Level();
    // The exchange returns the old value while storing the new one, so an unchanged level is not
    // reported again, whichever resource changed.
    if (std::exchange(_lastLevel, level) != level)
        _prosperityEventsEmitter->OnProsperityLeveledUp(level);
}

} // namespace Velkaro::Kelm
