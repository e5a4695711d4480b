#pragma once

#include "city/simulation/features/feature_type.h"
#include "city/simulation/grid/cell_type.h"
#include "engine/core/math.h"

#include <memory>

namespace Velkaro::Kelm {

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
    /// Logs each of `cellTypes` that names no terrain; those are never met.
    explicit RestrictionController(std::shared_ptr<const RestrictionStaticModel> staticModel);

    const RestrictionStaticModel& StaticModel() const { return *_staticModel; }
    /// Its neighbours are always those that touch the cell, whatever the zone's range.
    bool CanBeBuiltOnCell(Vec2Int index) const;

    static bool IsTerrainType(Vec2Int index, eCellType cellType);
    static bool HasCell(Vec2Int index, std::string_view cellType);
    static bool HasAdjacentCell(Vec2Int index, std::string_view cellType, int range);
    static bool HasFeature(Vec2Int index, std::string_view group);
    static bool HasAdjacentFeature(Vec2Int index, std::string_view group, int range);
    static bool HasBuildingOfType(Vec2Int index, std::string_view templateId);
    static bool IsAdjacentToBuildingOfType(Vec2Int index, std::string_view templateId, int range);
    static eFeatureType GetFeatureType(Vec2Int index);

private:
    std::shared_ptr<const RestrictionStaticModel> _staticModel;
    std::vector<eCellType> _cellTypes;
};

} // namespace Velkaro::Kelm
