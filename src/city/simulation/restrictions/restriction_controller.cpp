/*
 * Evaluates one row of the restriction table against a cell. The row lists terrain, features and
 * buildings that make a cell suitable, on the cell itself or next to it, and one match is enough.
 * Tests for a single cell do the real work, and the neighbour tests hand them to a shared helper
 * that repeats them over the surrounding cells.
 */
#include "city/simulation/restrictions/restriction_controller.h"

#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"

namespace Velkaro::Kelm {

void RestrictionStaticModel::Describe(Type<RestrictionStaticModel>& type) {
    type.Field<&RestrictionStaticModel::id>("id");
    type.Field<&RestrictionStaticModel::zone>("zone");
    type.Field<&RestrictionStaticModel::cellTypes>("cellTypes");
    type.Field<&RestrictionStaticModel::featureTypes>("featureTypes");
    type.Field<&RestrictionStaticModel::adjacentCellTypes>("adjacentCellTypes");
    type.Field<&RestrictionStaticModel::adjacentFeatureTypes>("adjacentFeatureTypes");
    type.Field<&RestrictionStaticModel::adjacentBuildingTypes>("adjacentBuildingTypes");
    type.Field<&RestrictionStaticModel::description>("description");
}

void RestrictionController::Describe(Type<RestrictionController>& type) {
    type.Inject<&RestrictionController::_gridSystem>();
    type.Inject<&RestrictionController::_gridUseCases>();
}

RestrictionController::RestrictionController(std::shared_ptr<const RestrictionStaticModel> staticModel)
    : _staticModel(std::move(staticModel)) {
    // Reads the member, because the parameter has been moved from. Terrain names are parsed once
    // here, which reports an unknown name when the controller is made and not at every query.
    for (const std::string& name : _staticModel->cellTypes) {
        if (const auto cellType = ParseEnum<eCellType>(name))
            _cellTypes.push_back(*cellType);
        else
            Log::Error("#Zones# Restriction {} names the unknown cell type \"{}\".", _staticModel->id, name);
    }
}

// The lists are alternatives, both within a list and between them. If a row names one terrain and
// one adjacent building, either of them is enough. An empty list matches nothing, so a row whose
// lists are all empty refuses every cell.
bool RestrictionController::CanBeBuiltOnCell(Vec2Int index) const {
    using std::ranges::any_of;
    const RestrictionStaticModel& row = *_staticModel;
    return any_of(_cellTypes, [&](eCellType cellType) { return IsTerrainType(index, cellType); }) ||
           any_of(row.adjacentCellTypes, [&](const auto& name) { return HasAdjacentCell(index, name, 1); }) ||
           any_of(row.featureTypes, [&](const auto& group) { return HasFeature(index, group); }) ||
           any_of(row.adjacentFeatureTypes, [&](const auto& group) { return HasAdjacentFeature(index, group, 1); }) ||
           any_of(row.adjacentBuildingTypes, [&](const auto& id) { return IsAdjacentToBuildingOfType(index, id, 1); });
}

bool RestrictionController::IsTerrainType(Vec2Int index, eCellType cellType) const {
    const CellController* cell = CellAt(index);
    return cell && cell->CellType() == cellType;
}

// The name is parsed at each call, in any letter case. An unknown name simply does not match, and
// nothing is logged.
bool RestrictionController::HasCell(Vec2Int index, std::string_view cellType) const {
    const auto parsed = ParseEnum<eCellType>(cellType, true);
    return parsed && IsTerrainType(index, *parsed);
}

bool RestrictionController::HasAdjacentCell(Vec2Int index, std::string_view cellType, int range) const {
    return AnyNeighbour(&RestrictionController::HasCell, index, cellType, range);
}

bool RestrictionController::HasFeature(Vec2Int index, std::string_view group) const {
    const CellController* cell = CellAt(index);
    // The cell, its feature and the feature's row may each be missing, and then there is no match.
    const FeatureStaticModel* row = cell && cell->Feature() ? cell->Feature()->StaticModel() : nullptr;
    return row && Strings::EqualsIgnoreCase(row->group, group);
}

bool RestrictionController::HasAdjacentFeature(Vec2Int index, std::string_view group, int range) const {
    return AnyNeighbour(&RestrictionController::HasFeature, index, group, range);
}

// Unlike a feature's group, the template id must match in its exact letter case.
bool RestrictionController::HasBuildingOfType(Vec2Int index, std::string_view templateId) const {
    const CellController* cell = CellAt(index);
    return cell && cell->HasZone() && cell->ZoneInCell()->TemplateId() == templateId;
}

bool RestrictionController::IsAdjacentToBuildingOfType(Vec2Int index, std::string_view templateId, int range) const {
    return AnyNeighbour(&RestrictionController::HasBuildingOfType, index, templateId, range);
}

const CellController* RestrictionController::CellAt(Vec2Int index) const {
    return _gridSystem->GetCell(index);
}

// Runs one of the single-cell tests on each adjacent cell until one matches. `test` is a pointer
// to a member function, hence the call through `this`. The tests take a missing cell as no match,
// so they can be used at the map's edge.
bool RestrictionController::AnyNeighbour(CellTest test, Vec2Int index, std::string_view name, int range) const {
    return std::ranges::any_of(_gridUseCases->GetAdjacentCellsInGrid(index, range),
                               [&](Vec2Int neighbour) { return (this->*test)(neighbour, name); });
}

} // namespace Velkaro::Kelm
