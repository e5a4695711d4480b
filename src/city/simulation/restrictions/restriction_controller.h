#pragma once

#include "city/simulation/features/feature_type.h"
#include "city/simulation/grid/cell_type.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"

#include <memory>

namespace Velkaro::Kelm {

class CellController;
class GridSystem;
class GridUseCases;

/// A row of the table "restrictions". Any one of its entries meets it; a zone must meet all of its rows.
struct RestrictionStaticModel {
    static void Describe(Type<RestrictionStaticModel>& type);

    std::string id;
    /// A template id.
    std::string zone;
    /// The only list whose names must have the enumeration's letter case.
    std::vector<std::string> cellTypes;
    /// Feature groups, as are `adjacentFeatureTypes`.
    std::vector<std::string> featureTypes;
    std::vector<std::string> adjacentCellTypes;
    std::vector<std::string> adjacentFeatureTypes;
    /// Template ids.
    std::vector<std::string> adjacentBuildingTypes;
    /// A key of the sheet "REQUIREMENTS".
    std::string description;
};

/// Tests one restriction on cells. Neighbours in locked regions do not count.
class RestrictionController {
public:
    static void Describe(Type<RestrictionController>& type);

    /// Logs each of `cellTypes` that names no terrain; those are never met.
    explicit RestrictionController(std::shared_ptr<const RestrictionStaticModel> staticModel);

    const RestrictionStaticModel& StaticModel() const { return *_staticModel; }
    /// Its neighbours are always those that touch the cell, whatever the zone's range.
    bool CanBeBuiltOnCell(Vec2Int index) const;

    bool IsTerrainType(Vec2Int index, eCellType cellType) const;
    bool HasCell(Vec2Int index, std::string_view cellType) const;
    bool HasAdjacentCell(Vec2Int index, std::string_view cellType, int range) const;
    bool HasFeature(Vec2Int index, std::string_view group) const;
    bool HasAdjacentFeature(Vec2Int index, std::string_view group, int range) const;
    bool HasBuildingOfType(Vec2Int index, std::string_view templateId) const;
    bool IsAdjacentToBuildingOfType(Vec2Int index, std::string_view templateId, int range) const;

private:
    using CellTest = bool (RestrictionController::*)(Vec2Int, std::string_view) const;

    const CellController* CellAt(Vec2Int index) const;
    bool AnyNeighbour(CellTest test, Vec2Int index, std::string_view name, int range) const;

    Injected<GridSystem> _gridSystem;
    Injected<GridUseCases> _gridUseCases;
    std::shared_ptr<const RestrictionStaticModel> _staticModel;
    std::vector<eCellType> _cellTypes;
};

} // namespace Velkaro::Kelm
