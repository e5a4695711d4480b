/*
 * Decides whether a zone may be placed on a cell by combining the map, the regions, the existing
 * buildings, the innovations and the restriction table. The restriction controllers are built once
 * at initialization, one for each row, and every query goes through them after the checks on the
 * cell itself.
 */
#include "city/simulation/restrictions/build_restrictions_service.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void BuildRestrictionsService::Describe(Type<BuildRestrictionsService>& type) {
    type.Inject<&BuildRestrictionsService::_gameStaticModel>();
    type.Inject<&BuildRestrictionsService::_zonesUseCases>();
    type.Inject<&BuildRestrictionsService::_innovationsUseCases>();
    type.Inject<&BuildRestrictionsService::_gridSystem>();
    type.Inject<&BuildRestrictionsService::_container>();
}

// Starts from an empty list, so running it again does not double the restrictions.
void BuildRestrictionsService::CreateControllers() {
    _restrictionControllers.clear();
    for (const auto& row : Core::RecordsOf(_gameStaticModel->restrictions))
        _restrictionControllers.push_back(_container->Create<RestrictionController>(row));
}

bool BuildRestrictionsService::CanBeBuiltOnCell(std::string_view templateId, Vec2Int index) const {
    // The tests run from left to right and stop at the first that fails, so the later ones see
    // only cells inside the boundaries.
    if (!IsCellWithingRange(index) || !IsCellRegionUnlocked(index) || GetBuildingInCell(index))
        return false;
    if (!_innovationsUseCases->CanZoneUseFeature(templateId, FeatureTypeAt(index)))
        return false;
    // Rows for other zones count as met. A zone with two rows must satisfy both, and a zone with
    // none passes.
    return std::ranges::all_of(_restrictionControllers, [&](const auto& restriction) {
        return restriction->StaticModel().zone != templateId || restriction->CanBeBuiltOnCell(index);
    });
}

bool BuildRestrictionsService::IsCellWithingRange(Vec2Int index) const {
    return _gridSystem->IsWithinBoundaries(index);
}

bool BuildRestrictionsService::IsCellRegionUnlocked(Vec2Int index) const {
    const CellController* cell = _gridSystem->GetCell(index);
    // A missing cell counts as locked.
    return cell && cell->IsUnlocked();
}

eFeatureType BuildRestrictionsService::FeatureTypeAt(Vec2Int index) const {
    const CellController* cell = _gridSystem->GetCell(index);
    return cell ? cell->FeatureType() : eFeatureType::None;
}

KelmZoneController* BuildRestrictionsService::GetBuildingInCell(Vec2Int index) const {
    return _zonesUseCases->GetBuildingInCell(index);
}

} // namespace Velkaro::Kelm
