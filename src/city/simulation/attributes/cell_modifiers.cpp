/*
 * Previews what a bonus would be worth to a zone on a given cell. The constructor counts the
 * zones, features or population that the bonus goes by, and the modifier's value is the bonus's
 * first value times that count, which stays fixed afterwards. IsCompatibleWithCell runs the same
 * count afresh around whichever cell it is given.
 */
#include "city/simulation/attributes/cell_modifiers.h"

#include "city/simulation/attributes/surroundings_modifiers.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {

// The base class reads the bonus before it is moved into its member. The count comes last because
// CountAround uses the bonus and the references, so its field has to stay declared after them.
CellPreviewAttributeModifier::CellPreviewAttributeModifier(Vec2Int cellIndex,
                                                           std::shared_ptr<const ZoneBonusStaticModel> bonus,
                                                           std::string sourceId, eAttributeModifierType type, int range,
                                                           const IKelmZonesSystem& zonesSystem, const GridSystem& grid,
                                                           const GridUseCases& gridUseCases,
                                                           const PopulationSystem& population)
    : AttributeModifier(std::move(sourceId), type, Core::ArrayUtils::SafeGet(bonus->modifierValues, 0)),
      _zonesSystem(zonesSystem), _grid(grid), _gridUseCases(gridUseCases), _population(population),
      _bonus(std::move(bonus)), _cellsWithBonuses(CountAround(cellIndex, range)) {}

bool CellPreviewAttributeModifier::IsCompatibleWithCell(const CellController& cell, int range) const {
    // A population bonus fits even at a population of 0, which the count alone would turn down.
    return _bonus->bonusElementType == ZoneBonusStaticModel::POPULATION_BONUS_TYPE ||
           CountAround(cell.Index(), range) > 0;
}

int CellPreviewAttributeModifier::CountAround(Vec2Int cellIndex, int range) const {
    const std::string& element = _bonus->bonusElementType;
    if (element == ZoneBonusStaticModel::ZONE_BONUS_TYPE)
        return CountZones(cellIndex, range);
    if (element == ZoneBonusStaticModel::FEATURE_BONUS_TYPE)
        return CountFeatures(cellIndex, range);
    if (element == ZoneBonusStaticModel::POPULATION_BONUS_TYPE)
        return _population.CurrentPopulation();
    // A bonus tied to nothing counts once, so its value is the plain base value; an unknown
    // element counts 0 and is worth nothing.
    return element == ZoneBonusStaticModel::NONE_BONUS_TYPE ? 1 : 0;
}

int CellPreviewAttributeModifier::CountZones(Vec2Int cellIndex, int range) const {
    const std::string& templateId = _bonus->bonusElementSubtype;
    // Without adjacency the centre and the range play no part, and the zones system gives the
    // count for the whole city.
    if (!_bonus->IsAdjacent())
        return _zonesSystem.Count(templateId);
    return static_cast<int>(std::ranges::count_if(
        CellsInScopeOf(_grid, _gridUseCases, *_bonus, cellIndex, range),
        [&](const CellController* cell) { return cell->HasZone() && cell->ZoneInCell()->TemplateId() == templateId; }));
}

int CellPreviewAttributeModifier::CountFeatures(Vec2Int cellIndex, int range) const {
    return static_cast<int>(std::ranges::count_if(
        CellsInScopeOf(_grid, _gridUseCases, *_bonus, cellIndex, range),
        [&](const CellController* cell) { return HasFeatureNamed(*cell, _bonus->bonusElementSubtype); }));
}

} // namespace Velkaro::Kelm
