/*
 * Keeps count of the zones, empty cells or features around a placed zone that earn it a bonus.
 * Each modifier fills its list with a scan when it is built and observes the city from then on,
 * judging single zones or cells again. A change to a list moves the revision of AttributeInputs
 * on, without which attributes would go on returning their kept values. Dispose ends the
 * observation, and for features it also gives up the claim on them.
 */
#include "city/simulation/attributes/surroundings_modifiers.h"

#include "city/simulation/attributes/attribute_inputs.h"
#include "city/simulation/features/feature_controller.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/text/strings.h"

namespace Velkaro::Kelm {

namespace {

void SetListed(std::vector<Vec2Int>& cells, Vec2Int index, bool listed) {
    const auto found = std::ranges::find(cells, index);
    // Nothing happens if the cell is already in the wanted state. This keeps duplicates out of the
    // list and spares the attributes from being worked out again for nothing.
    if (listed == (found != cells.end()))
        return;
    if (listed)
        cells.push_back(index);
    else
        cells.erase(found);
    AttributeInputs::Changed();
}

} // namespace

// With general scope the range is ignored and the whole grid comes back, the centre included; the
// modifiers drop their own cell later through IsInScope.
std::vector<CellController*> CellsInScopeOf(const GridSystem& grid, const GridUseCases& gridUseCases,
                                            const ZoneBonusStaticModel& bonus, Vec2Int centre, int range) {
    std::vector<CellController*> cells;
    if (bonus.IsAdjacent()) {
        for (const Vec2Int& index : gridUseCases.GetAdjacentCellsInGrid(centre, range))
            cells.push_back(grid.GetCell(index));
    } else {
        for (const auto& [index, cell] : grid.Cells())
            cells.push_back(cell.get());
    }
    return cells;
}

// Only the cell's side is put in upper case, so a name passed in any other case never matches.
bool HasFeatureNamed(const CellController& cell, std::string_view upperCaseName) {
    return cell.Feature() && Strings::ToUpper(EnumName(cell.FeatureType())) == upperCaseName;
}

// The base class is initialised first and reads the values through the pointer, which is moved
// into the member only after that.
SurroundingsModifier::SurroundingsModifier(KelmZoneController& zone, std::shared_ptr<const ZoneBonusStaticModel> bonus,
                                           std::string sourceId, eAttributeModifierType type)
    : CountingModifier(zone, bonus->modifierValues, std::move(sourceId), type), _bonus(std::move(bonus)) {}

// A zone that stands on no cell has no surroundings, and its own cell never counts towards its
// bonus.
bool SurroundingsModifier::IsInScope(const CellController& cell) const {
    const CellController* own = Zone().CurrentCell();
    if (!own || own == &cell)
        return false;
    return !_bonus->IsAdjacent() ||
           GridUtils::IsAdjacent(own->Index(), cell.Index(), KelmZonesUseCases::GetZoneRange(Zone()));
}

std::vector<CellController*> SurroundingsModifier::CellsToScan(const GridSystem& grid,
                                                               const GridUseCases& gridUseCases) const {
    const CellController* own = Zone().CurrentCell();
    if (!own)
        return {};
    return CellsInScopeOf(grid, gridUseCases, *_bonus, own->Index(), KelmZonesUseCases::GetZoneRange(Zone()));
}

ZoneModifier::ZoneModifier(KelmZoneController& zone, std::shared_ptr<const ZoneBonusStaticModel> bonus,
                           std::string sourceId, eAttributeModifierType type, IKelmZonesSystem& zonesSystem,
                           BuildingsEventsEmitter& buildingsEvents)
    : SurroundingsModifier(zone, std::move(bonus), std::move(sourceId), type), _zonesSystem(zonesSystem),
      _buildingsEvents(buildingsEvents) {
    for (const Ref<ZoneController>& other : _zonesSystem.Zones())
        CheckZone(*other);
    _buildingsEvents.AddObserver(this);
    _zonesSystem.AddObserver(this);
}

// Includes the scope, unlike the same test of the other two modifiers. CheckZone does not use it,
// as it asks the zone for its cell and not the cell for its zone.
bool ZoneModifier::Qualifies(const CellController& cell) const {
    return cell.HasZone() && cell.ZoneInCell()->TemplateId() == Bonus().bonusElementSubtype && cell.IsUnlocked() &&
           IsInScope(cell);
}

void ZoneModifier::Dispose() {
    _buildingsEvents.RemoveObserver(this);
    _zonesSystem.RemoveObserver(this);
}

void ZoneModifier::CheckZone(const ZoneController& other) {
    if (other.TemplateId() != Bonus().bonusElementSubtype)
        return;
    // Asked of the zone rather than of its cell, which reads as empty while a move is being chosen. One that is
    // ranking up counts as before, so that a load in the meantime changes no yield.
    const auto* cityZone = dynamic_cast<const KelmZoneController*>(&other);
    // A zone of another class is treated as standing nowhere, so it does not count.
    const CellController* cell = cityZone ? cityZone->CurrentCell() : nullptr;
    const bool applies = cell && other.Model().IsBuilt() && cell->IsUnlocked() && IsInScope(*cell);
    // The set holds each zone once, by its unique id. The results of insert and erase tell whether
    // it really changed, so checking a zone again with the same outcome leaves the revision alone.
    const bool changed =
        applies ? _zonesApplyingBonus.insert(other.UniqueId()).second : _zonesApplyingBonus.erase(other.UniqueId()) > 0;
    if (changed)
        AttributeInputs::Changed();
}

EmptyCellModifier::EmptyCellModifier(KelmZoneController& zone, std::shared_ptr<const ZoneBonusStaticModel> bonus,
                                     std::string sourceId, eAttributeModifierType type,
                                     BuildingsEventsEmitter& buildingsEvents, const GridSystem& grid,
                                     const GridUseCases& gridUseCases)
    : SurroundingsModifier(zone, std::move(bonus), std::move(sourceId), type), _buildingsEvents(buildingsEvents) {
    _buildingsEvents.AddObserver(this);
    for (const CellController* cell : CellsToScan(grid, gridUseCases))
        CheckCell(*cell);
}

// Looks at the cell alone and leaves the scope to CheckCell. The cell preview in AttributeUseCases
// calls this directly, so there a fitting cell counts at any distance.
bool EmptyCellModifier::Qualifies(const CellController& cell) const {
    return cell.IsAvailableToBuild() && cell.FeatureType() == eFeatureType::None &&
           cell.CellType() == ParseEnum<eCellType>(Bonus().bonusElementSubtype, true);
}

void EmptyCellModifier::Dispose() {
    _buildingsEvents.RemoveObserver(this);
}

void EmptyCellModifier::CheckCell(const CellController& cell) {
    // Works in both directions: a cell that no longer qualifies or has left the scope is taken off
    // the list.
    SetListed(_currentCellsWithBonuses, cell.Index(), Qualifies(cell) && IsInScope(cell));
}

FeatureModifier::FeatureModifier(KelmZoneController& zone, std::shared_ptr<const ZoneBonusStaticModel> bonus,
                                 std::string sourceId, eAttributeModifierType type, const GridSystem& grid,
                                 GridUseCases& gridUseCases)
    : SurroundingsModifier(zone, std::move(bonus), std::move(sourceId), type), _grid(grid),
      _gridUseCases(gridUseCases) {
    _gridUseCases.AddObserver(this);
    // The first scan uses the same handler as later changes, so free features in scope are claimed
    // as soon as the modifier is built.
    for (CellController* cell : CellsToScan(_grid, _gridUseCases))
        OnCellFeatureChanged(*cell);
}

const std::string& FeatureModifier::FeatureRaw() const {
    return Bonus().bonusElementSubtype;
}

bool FeatureModifier::Qualifies(const CellController& cell) const {
    return cell.IsUnlocked() && HasFeatureNamed(cell, FeatureRaw());
}

void FeatureModifier::Dispose() {
    // Listed cells had their feature bound to this zone, and unbinding frees it for another. The
    // null test covers a cell whose feature has gone since.
    for (const Vec2Int& index : std::exchange(_currentCellsWithBonuses, {}))
        if (FeatureController* feature = _grid.GetCell(index)->Feature())
            feature->UnbindZone();
    // The list was emptied without SetListed, so the revision has to be moved on here.
    AttributeInputs::Changed();
    _gridUseCases.RemoveObserver(this);
}

void FeatureModifier::OnCellFeatureChanged(CellController& cell) {
    FeatureController* feature = cell.Feature();
    // A feature serves one zone at a time: it counts if it is free or already bound to this zone,
    // so a repeated check does not lose it. Qualifies has to come first, as it is what rules out a
    // null feature before the pointer is used.
    const bool counts =
        Qualifies(cell) && IsInScope(cell) && (!feature->BindedZone() || feature->BindedZone() == &Zone());
    if (counts)
        feature->BindZone(Zone());
    SetListed(_currentCellsWithBonuses, cell.Index(), counts);
}

} // namespace Velkaro::Kelm
