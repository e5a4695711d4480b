#pragma once

#include "city/simulation/attributes/attribute_modifier.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/core/math.h"

#include <memory>

// The modifiers that belong to one cell.

namespace Velkaro::Kelm {

class CellController;
class GridSystem;
class GridUseCases;
class PopulationSystem;
enum class eFeatureType;

/// A bonus of the feature that a zone stands on.
class FeatureFromCellAttributeModifier : public AttributeModifier {
public:
    FeatureFromCellAttributeModifier(std::string sourceId, eAttributeModifierType type, double value,
                                     eFeatureType featureType, Vec2Int cellIndex)
        : AttributeModifier(std::move(sourceId), type, value), _featureType(featureType), _cellIndex(cellIndex) {}

    eFeatureType FeatureType() const { return _featureType; }
    Vec2Int CellIndex() const { return _cellIndex; }

private:
    eFeatureType _featureType;
    Vec2Int _cellIndex;
};

/// What a bonus would give a zone on that cell, at the first tier's value. It counts once, and claims nothing.
class CellPreviewAttributeModifier : public AttributeModifier {
public:
    CellPreviewAttributeModifier(Vec2Int cellIndex, std::shared_ptr<const ZoneBonusStaticModel> bonus,
                                 std::string sourceId, eAttributeModifierType type, int range,
                                 const IKelmZonesSystem& zonesSystem, const GridSystem& grid,
                                 const GridUseCases& gridUseCases, const PopulationSystem& population);

    const ZoneBonusStaticModel& Bonus() const { return *_bonus; }
    double Value() const override { return BaseValue() * _cellsWithBonuses; }
    /// Whether the bonus would find anything to count from there.
    bool IsCompatibleWithCell(const CellController& cell, int range) const;

private:
    int CountAround(Vec2Int cellIndex, int range) const;
    int CountZones(Vec2Int cellIndex, int range) const;
    int CountFeatures(Vec2Int cellIndex, int range) const;

    const IKelmZonesSystem& _zonesSystem;
    const GridSystem& _grid;
    const GridUseCases& _gridUseCases;
    const PopulationSystem& _population;
    std::shared_ptr<const ZoneBonusStaticModel> _bonus;
    int _cellsWithBonuses;
};

} // namespace Velkaro::Kelm
